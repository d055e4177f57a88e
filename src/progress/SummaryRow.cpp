/*
 * Adds text to a row's label and lights its stars, keeping each star's spoken name in step with
 * its state.
 */
#include "progress/SummaryRow.h"

#include <string>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void SummaryRow::appendText(std::string_view msg) {
    if (Label* label = title.get()) label->text += msg;
}

void SummaryRow::fillStars(int32_t nr) {
    if (nr < 1 || nr > 3) return;
    for (size_t i = 0; i < static_cast<size_t>(nr) && i < toggles.size(); ++i) {
        if (Toggle* star = toggles[i].get()) star->setIsOn(true);
    }
    // Comes after the switching because the names are read from the stars' state: with `nr` 2, the
    // first two are named full and a third that is off stays empty.
    nameStars();
}

void SummaryRow::nameStars() {
    for (const ComponentRef<Toggle>& toggle : toggles) {
        if (Toggle* star = toggle.get()) {
            star->accessibleName =
                std::string(engine().texts().text(star->isOn() ? kFullStarName : kEmptyStarName));
        }
    }
}

void SummaryRow::remapReferences(ReferenceRemap& remap) {
    remap(toggles);
    remap(title);
}

}  // namespace numerale
