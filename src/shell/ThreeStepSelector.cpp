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
    hideArrowAtEnd();
    showLabel();
    apply();
}

void ThreeStepSelector::step(int32_t delta) {
    const int32_t next = index + delta;
    if (next < kLowest || next > kHighest) return;
    butoane[delta > 0 ? 0 : 1].setActive(true);
    index = next;
    apply();
    hideArrowAtEnd();
    showLabel();
}

void ThreeStepSelector::hideArrowAtEnd() {
    if (index == kLowest) butoane[0].setActive(false);
    if (index == kHighest) butoane[1].setActive(false);
}

void ThreeStepSelector::showLabel() {
    if (Label* shown = msg.get()) shown->text = dificultati[static_cast<size_t>(index)];
}

void ThreeStepSelector::remapReferences(ReferenceRemap& remap) {
    remap(butoane[0]);
    remap(butoane[1]);
    remap(msg);
}

}  // namespace numerale
