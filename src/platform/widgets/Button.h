#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// Clicked by a press and a release over it while interactable. While not, it still covers what lies beneath:
// a tap on it does nothing. One that also takes a long press (`holdSeconds` above 0) runs `onHold` instead of
// `onClick` when it was held that long.
class Button : public ComponentOf<Button> {
  public:
    UiEvent<> onClick;
    UiEvent<> onHold;
    float holdSeconds = 0.0f;
    bool interactable = true;
    std::string accessibleName;  // for screen readers, when no text inside the control says what it does
    std::string shortcut;        // the key of the keyboard that taps it, wherever the focus is ("Enter", "7")

    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void describe(SnapshotNode& node) const override;
    void remapReferences(ReferenceRemap& remap) override {
        onClick.remapReferences(remap);
        onHold.remapReferences(remap);
    }

  private:
    double pressedAt_ = 0;
};

}  // namespace numerale
