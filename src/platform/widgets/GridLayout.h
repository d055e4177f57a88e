#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/layout/Alignment.h"

namespace numerale {

// Lays the shown children out in cells of a grid, row by row from the top left. `columns` fixes the number
// of columns (0: as many as fit the inner width); with `stretchCellWidth` the columns share the inner width.
// The alignments place the whole grid in the box less its padding.
class GridLayout : public ComponentOf<GridLayout> {
  public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{};
    int32_t columns = 0;
    bool stretchCellWidth = false;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Centre;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;

    // The number of columns a box of `boxSize` holds.
    int32_t columnsFor(Vec2 boxSize) const;
    void arrangeChildren(Vec2 boxSize) override;
};

}  // namespace numerale
