#include "shell/ModeController.h"

#include "content/LoadingData.h"

namespace numerale {

ModeController::ModeController() : ComponentOf(label(Mode::Audio), label(Mode::Read), label(Mode::Both)) {}

void ModeController::start() {
    index = static_cast<int32_t>(LoadingData::mode);
    showCurrent();
}

void ModeController::apply() { LoadingData::mode = static_cast<Mode>(index); }

}  // namespace numerale
