#pragma once

#include "platform/Component.h"

namespace numerale {

// Lays the shown children out in a row, left to right, centred vertically in the box. With
// `controlChildWidth` the children share the row's inner width equally; otherwise each keeps its own width.
class HorizontalLayout : public ComponentOf<HorizontalLayout> {
  public:
    enum class Alignment { Left, Centre, Right };

    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    Alignment alignment = Alignment::Centre;

    // Places the children inside the box; called by the frame's layout pass.
    void layoutChildren(Vec2 boxSize) const override;
};

}  // namespace numerale
