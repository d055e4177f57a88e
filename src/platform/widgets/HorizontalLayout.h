#pragma once

#include "platform/widgets/LinearLayout.h"

namespace numerale {

// Lays the shown children out in a row, left to right.
class HorizontalLayout : public ComponentOf<HorizontalLayout, LinearLayout> {
  public:
    HorizontalLayout() : ComponentOf(Axis::Horizontal) {}
};

}  // namespace numerale
