#pragma once

#include "platform/widgets/LinearLayout.h"

namespace numerale {

// Lays the shown children out in a column, top to bottom.
class VerticalLayout : public ComponentOf<VerticalLayout, LinearLayout> {
  public:
    VerticalLayout() : ComponentOf(Axis::Vertical) {}
};

}  // namespace numerale
