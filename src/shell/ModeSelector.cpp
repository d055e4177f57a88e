#include "shell/ModeSelector.h"

#include "content/LoadingData.h"

namespace numerale {

ModeSelector::ModeSelector() : ComponentOf(label(Mode::Audio), label(Mode::Read), label(Mode::Both)) {}

void ModeSelector::start() {
    index = static_cast<int32_t>(LoadingData::mode);
    showCurrent();
}

void ModeSelector::apply() { LoadingData::mode = static_cast<Mode>(index); }

}  // namespace numerale
