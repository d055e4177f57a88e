#include "content/Difficulty.h"

namespace numerale {

std::string_view label(Mode mode) {
    switch (mode) {
        case Mode::Audio:
            return "Auzit";
        case Mode::Read:
            return "Scris";
        case Mode::Both:
            return "Amândouă";
    }
    return "";
}

std::string_view label(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "UȘOR";
        case Difficulty::Medium:
            return "MEDIU";
        case Difficulty::Hard:
            return "GREU";
    }
    return "";
}

}  // namespace numerale
