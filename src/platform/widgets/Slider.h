#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/text/Catalog.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// A value in a range, set by pressing or dragging along the slider's track from left (minimum) to right. The
// track runs inside the slider's box, `thumbRadius` in from each side: the thumb drawn centred on the value's
// place lies wholly inside the box, so that all of it takes a press, at either end too. The value stays
// within the range at all times: it starts at the minimum.
class Slider : public ComponentOf<Slider> {
  public:
    bool interactable = true;
    float thumbRadius = 14.0f;   // of the thumb the page draws, which the track is inset by
    std::string accessibleName;  // for screen readers, when no text inside the control says what it does
    // How a value reads to screen readers ("30 %", "10 exerciții"), when the number alone does not say it.
    std::string (*spell)(const Catalog& texts, float value) = nullptr;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Clamped to the range (and rounded, half to even, for whole numbers); announced when it changes.
    void setValue(float value);
    // A reversed range is put in order; the value is brought within it.
    void setRange(float minValue, float maxValue);
    void setWholeNumbers(bool wholeNumbers);

    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerDown(const PointerEvent& event) override { follow(event); }
    void onPointerDrag(const PointerEvent& event) override { follow(event); }
    // A step is one for whole numbers, otherwise a tenth of the range.
    void onKeyAdjust(int32_t steps) override;
    void describe(SnapshotNode& node) const override;
    void remapReferences(ReferenceRemap& remap) override { onValueChanged.remapReferences(remap); }

  private:
    void follow(const PointerEvent& event);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace numerale
