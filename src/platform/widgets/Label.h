#pragma once

#include <string>
#include <string_view>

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
    // The text is Romanian whatever language the interface speaks (an item, an answer, the words shown), so
    // that screen readers read it with a Romanian voice.
    bool romanian = false;
    bool blocksPointer = false;

    // The preferred size of the text, from the backend's text metrics; a wrapping label wraps at its box's
    // width. Each call measures anew (on the web, a call into the page).
    TextSize preferredSize() const;

    PointerRole pointerRole() const override {
        return blocksPointer ? PointerRole::Blocks : PointerRole::None;
    }
    void describe(SnapshotNode& node) const override;
};

// Sets the text of the first label on `labelled` or under it, hidden ones included: the label of a button or
// of a template copy. Without a label nothing changes.
void setFirstLabelText(const ObjectRef& labelled, std::string_view text);

}  // namespace numerale
