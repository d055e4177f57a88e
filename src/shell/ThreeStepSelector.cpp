#include "shell/ThreeStepSelector.h"

#include <algorithm>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {

ThreeStepSelector::ThreeStepSelector(std::string_view lowest, std::string_view middle,
                                     std::string_view highest)
    : dificultati{std::string(lowest), std::string(middle), std::string(highest)} {}

void ThreeStepSelector::UpDif() { step(+1); }

void ThreeStepSelector::DownDif() { step(-1); }

void ThreeStepSelector::showCurrent() {
    index = std::clamp(index, kLowest, kHighest);
    showArrows();
    showLabel();
    apply();
}

void ThreeStepSelector::step(int32_t delta) {
    const int32_t next = index + delta;
    if (next < kLowest || next > kHighest) return;
    index = next;
    apply();
    showArrows();
    showLabel();
}

void ThreeStepSelector::showArrows() {
    buttons[0].setActive(index != kLowest);
    buttons[1].setActive(index != kHighest);
}

void ThreeStepSelector::showLabel() {
    if (Label* shown = msg.get()) shown->text = dificultati[static_cast<size_t>(index)];
}

void ThreeStepSelector::remapReferences(ReferenceRemap& remap) {
    remap(buttons[0]);
    remap(buttons[1]);
    remap(msg);
}

}  // namespace numerale
