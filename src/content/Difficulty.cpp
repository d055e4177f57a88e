/*
 * Maps each mode and difficulty to the catalog key of its label, not to text a learner could read.
 */
#include "content/Difficulty.h"

namespace numerale {

std::string_view label(Mode mode) {
    switch (mode) {
        case Mode::Audio:
            return "mode.heard";
        case Mode::Read:
            return "mode.read";
        case Mode::Both:
            return "mode.both";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "";
}

std::string_view label(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "difficulty.easy";
        case Difficulty::Medium:
            return "difficulty.medium";
        case Difficulty::Hard:
            return "difficulty.hard";
    }
    return "";
}

}  // namespace numerale
