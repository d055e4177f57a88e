#include "platform/widgets/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace numerale {

int32_t GridLayout::columnsFor(Vec2 size) const {
    if (columns > 0) return columns;
    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float pitch = cellSize.x + spacing.x;
    return pitch > 0.0f ? std::max(1, static_cast<int32_t>(std::floor((innerWidth + spacing.x) / pitch))) : 1;
}

// Like the linear layouts, it walks the children twice (to count the shown ones, then to place them) rather
// than collecting them, as it runs every frame.
void GridLayout::arrangeChildren(Vec2 size) {
    const ObjectRef parent = object();
    const int32_t children = parent.childCount();
    int32_t count = 0;
    for (int32_t i = 0; i < children; ++i) count += parent.childAt(i).activeSelf() ? 1 : 0;
    if (count == 0) return;

    const int32_t columnCount = columnsFor(size);
    const int32_t usedColumns = std::min(columnCount, count);
    const int32_t rows = (count + columnCount - 1) / columnCount;
    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float innerHeight = size.y - paddingTop - paddingBottom;
    const float cellWidth =
        stretchCellWidth
            ? (innerWidth - spacing.x * static_cast<float>(columnCount - 1)) / static_cast<float>(columnCount)
            : cellSize.x;
    const float gridWidth =
        cellWidth * static_cast<float>(usedColumns) + spacing.x * static_cast<float>(usedColumns - 1);
    const float gridHeight = cellSize.y * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    const float left = paddingLeft + (innerWidth - gridWidth) * alignmentFraction(horizontalAlignment);
    const float top = paddingTop + (innerHeight - gridHeight) * alignmentFraction(verticalAlignment);

    int32_t cell = 0;
    for (int32_t i = 0; i < children; ++i) {
        const ObjectRef child = parent.childAt(i);
        if (!child.activeSelf()) continue;
        const auto column = static_cast<float>(cell % columnCount);
        // NOLINTNEXTLINE(bugprone-integer-division): the row a cell falls in is a whole number.
        const auto row = static_cast<float>(cell / columnCount);
        ++cell;
        const float x = left + column * (cellWidth + spacing.x);
        const float fromTop = top + row * (cellSize.y + spacing.y);
        RectLayout layout = child.layout();
        layout.placeAt({x, size.y - fromTop - cellSize.y}, {cellWidth, cellSize.y});
        child.setLayout(layout);
    }
}

}  // namespace numerale
