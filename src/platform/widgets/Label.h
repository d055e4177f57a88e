#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/layout/Alignment.h"
#include "platform/services/TextMetrics.h"

namespace numerale {

// A text label, drawn inside its object's box.
class Label : public ComponentOf<Label> {
  public:
    std::string text;
    float fontSize = 40.0f;
    Color color{0, 0, 0, 1};
    HorizontalAlignment alignment = HorizontalAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = false;  // breaks between words to stay within the box's width
    bool bold = false;
    // A text too large for its box is drawn smaller; otherwise what does not fit is cut off (a log whose
    // latest lines are aligned to the bottom of its box).
    bool shrinkToFit = true;
    bool blocksPointer = false;

    // The preferred size of the text, from the backend's text metrics; a wrapping label wraps at its box's
    // width.
    float preferredWidth() const;
    float preferredHeight() const;

    PointerRole pointerRole() const override {
        return blocksPointer ? PointerRole::Blocks : PointerRole::None;
    }
    void describe(SnapshotNode& node) const override;

  private:
    TextSize measure() const;
};

}  // namespace numerale
