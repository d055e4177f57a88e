#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// A choice among three values with a lowering and a raising arrow and a label: the base of the set-up
// screen's difficulty and mode selectors. The arrow that would leave the range is hidden at each end.
class StepSelector : public Component {
  public:
    static constexpr int32_t kLowest = 0;
    static constexpr int32_t kHighest = 2;

    std::array<std::string, 3> labels;  // the key of each value's label in the interface's catalog
    std::array<ObjectRef, 2> buttons;   // [0] lowers, [1] raises
    ComponentRef<Label> valueLabel;
    int32_t index = kLowest;

    void raise();
    void lower();
    void remapReferences(ReferenceRemap& remap) override;

  protected:
    StepSelector(std::string_view lowest, std::string_view middle, std::string_view highest);
    // Shows the arrows that stay within the range and the label, and writes the value.
    void showCurrent();

  private:
    // Writes the chosen value where it belongs.
    virtual void apply() = 0;
    // A step that would leave the range is ignored, whatever calls it.
    void step(int32_t delta);
    // Shows each arrow unless it would lead out of the range.
    void showArrows();
    void showLabel();
};

}  // namespace numerale
