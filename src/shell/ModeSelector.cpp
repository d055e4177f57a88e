/*
 * Links the step selector to the mode in Practice.
 */
#include "shell/ModeSelector.h"

#include "content/Practice.h"

namespace numerale {

ModeSelector::ModeSelector(Practice& practice)
    : ComponentOf(label(Mode::Audio), label(Mode::Read), label(Mode::Both)), practice_(&practice) {}

void ModeSelector::start() {
    // Loaded before showCurrent, which would otherwise show the default step instead of the stored
    // mode.
    index = static_cast<int32_t>(practice_->mode);
    showCurrent();
}

void ModeSelector::apply() { practice_->mode = static_cast<Mode>(index); }

}  // namespace numerale
