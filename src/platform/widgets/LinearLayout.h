#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/layout/Alignment.h"

namespace numerale {

// Lays the shown children out in a row (horizontal) or a column (vertical, top to bottom), one after the
// other with `spacing` between them, inside the box less its padding. Along the run a child keeps its own
// length, or with the main axis controlled (`controlChildWidth` for a row, `controlChildHeight` for a
// column) the children share the inner length equally; across it a child keeps its own thickness, or
// stretches to the inner thickness with the other control. The alignments place the run and each child in
// the free space.
class LinearLayout : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    void arrangeChildren(Vec2 boxSize) override;

  protected:
    explicit LinearLayout(Axis axis) : axis_(axis) {}

  private:
    Axis axis_;
};

}  // namespace numerale
