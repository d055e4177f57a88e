#include "platform/widgets/LinearLayout.h"

namespace numerale {

// In run coordinates: `lead` along the run from its start edge (left, or top), `side` across it from its
// start edge (top, or left); boxes are then turned into the y-up frame of the parent's box. It runs every
// frame for every row of a screen, so it walks the children twice rather than collecting them.
void LinearLayout::arrangeChildren(Vec2 size) {
    const bool row = axis_ == Axis::Horizontal;
    const ObjectRef parent = object();
    const int32_t children = parent.childCount();
    auto lengthOf = [row](const RectLayout& layout) { return row ? layout.sizeDelta.x : layout.sizeDelta.y; };
    auto thicknessOf = [row](const RectLayout& layout) {
        return row ? layout.sizeDelta.y : layout.sizeDelta.x;
    };

    int32_t shown = 0;
    float ownLengths = 0.0f;
    for (int32_t i = 0; i < children; ++i) {
        const ObjectRef child = parent.childAt(i);
        if (!child.activeSelf()) continue;
        ++shown;
        ownLengths += lengthOf(child.layout());
    }
    if (shown == 0) return;

    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float innerHeight = size.y - paddingTop - paddingBottom;
    const float runLength = row ? innerWidth : innerHeight;
    const float runThickness = row ? innerHeight : innerWidth;
    const bool controlLength = row ? controlChildWidth : controlChildHeight;
    const bool controlThickness = row ? controlChildHeight : controlChildWidth;
    const float runAlignment =
        row ? alignmentFraction(horizontalAlignment) : alignmentFraction(verticalAlignment);
    const float sideAlignment =
        row ? alignmentFraction(verticalAlignment) : alignmentFraction(horizontalAlignment);

    const float gaps = spacing * static_cast<float>(shown - 1);
    const float sharedLength = (runLength - gaps) / static_cast<float>(shown);
    const float total = gaps + (controlLength ? runLength - gaps : ownLengths);
    float lead = (row ? paddingLeft : paddingTop) + (runLength - total) * runAlignment;
    for (int32_t i = 0; i < children; ++i) {
        const ObjectRef child = parent.childAt(i);
        if (!child.activeSelf()) continue;
        RectLayout layout = child.layout();
        const float length = controlLength ? sharedLength : lengthOf(layout);
        const float thickness = controlThickness ? runThickness : thicknessOf(layout);
        const float side = (row ? paddingTop : paddingLeft) + (runThickness - thickness) * sideAlignment;
        if (row) {
            layout.placeAt({lead, size.y - side - thickness}, {length, thickness});
        } else {
            layout.placeAt({side, size.y - lead - length}, {thickness, length});
        }
        child.setLayout(layout);
        lead += length + spacing;
    }
}

}  // namespace numerale
