#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// Clicked by a press and a release over it while interactable. While not, it still covers what lies beneath:
// a tap on it does nothing.
class Button : public ComponentOf<Button> {
  public:
    UiEvent<> onClick;
    bool interactable = true;
    std::string accessibleName;  // for screen readers, when no text inside the control says what it does
    std::string shortcut;        // the key of the keyboard that taps it, wherever the focus is ("Enter", "7")

    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerClick(const PointerEvent& event) override;
    void describe(SnapshotNode& node) const override;
    void remapReferences(ReferenceRemap& remap) override { onClick.remapReferences(remap); }
};

}  // namespace numerale
