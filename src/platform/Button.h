#pragma once

#include "platform/Component.h"
#include "platform/UiEvent.h"

namespace numerale {

// Clicked by a press and a release over it while interactable; passed over by the pointer while not.
class Button : public ComponentOf<Button> {
  public:
    UiEvent<> onClick;
    bool interactable = true;

    PointerRole pointerRole() const override {
        return interactable ? PointerRole::Takes : PointerRole::Ignored;
    }
    void onPointerClick(const PointerEvent& event) override;
    void remapReferences(ReferenceRemap& remap) override { onClick.remapReferences(remap); }
};

}  // namespace numerale
