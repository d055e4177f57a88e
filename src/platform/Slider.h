#pragma once

#include "platform/Component.h"
#include "platform/UiEvent.h"

namespace numerale {

// A value in a range, set by pressing or dragging along the slider's box from left (minimum) to right.
class Slider : public ComponentOf<Slider> {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded, half to even, for whole numbers); announced when it changes.
    void setValue(float value);

    PointerRole pointerRole() const override {
        return interactable ? PointerRole::Takes : PointerRole::Ignored;
    }
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    void onPointerDrag(const PointerEvent& event) override { follow(event); }
    void remapReferences(ReferenceRemap& remap) override { onValueChanged.remapReferences(remap); }

  private:
    void follow(const PointerEvent& event);

    float value_ = 0.0f;
};

}  // namespace numerale
