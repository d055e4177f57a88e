#include "progress/ToggleController.h"

#include <string>

#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void ToggleController::SetText(std::string_view msg) {
    if (Label* label = title.get()) label->text += msg;
}

void ToggleController::SetToggles(int32_t nr) {
    if (nr < 1 || nr > 3) return;
    for (size_t i = 0; i < static_cast<size_t>(nr) && i < toggles.size(); ++i) {
        if (Toggle* star = toggles[i].get()) star->setIsOn(true);
    }
    nameStars();
}

void ToggleController::nameStars() {
    for (const ComponentRef<Toggle>& toggle : toggles) {
        if (Toggle* star = toggle.get()) {
            star->accessibleName = std::string(star->isOn() ? kFullStarName : kEmptyStarName);
        }
    }
}

void ToggleController::remapReferences(ReferenceRemap& remap) {
    remap(toggles);
    remap(title);
}

}  // namespace numerale
