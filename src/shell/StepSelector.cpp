/*
 * Moves an index between 0 and 2 by single steps; each accepted step passes the value on through
 * apply() and then redraws the arrows and the label, while showCurrent puts an existing value on
 * screen.
 */
#include "shell/StepSelector.h"

#include <algorithm>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {

StepSelector::StepSelector(std::string_view lowest, std::string_view middle, std::string_view highest)
    : labels{std::string(lowest), std::string(middle), std::string(highest)} {}

void StepSelector::raise() { step(+1); }

void StepSelector::lower() { step(-1); }

void StepSelector::showCurrent() {
    // The index picks one of three labels, so a stored value outside the range is pulled in first:
    // 5 becomes 2.
    index = std::clamp(index, kLowest, kHighest);
    showArrows();
    showLabel();
    apply();
}

void StepSelector::step(int32_t delta) {
    const int32_t next = index + delta;
    if (next < kLowest || next > kHighest) return;
    index = next;
    apply();
    showArrows();
    showLabel();
}

void StepSelector::showArrows() {
    buttons[0].setActive(index != kLowest);
    buttons[1].setActive(index != kHighest);
}

void StepSelector::showLabel() {
    if (Label* shown = valueLabel.get())
        shown->text = engine().texts().text(labels[static_cast<size_t>(index)]);
}

void StepSelector::remapReferences(ReferenceRemap& remap) {
    remap(buttons[0]);
    remap(buttons[1]);
    remap(valueLabel);
}

}  // namespace numerale
