#include "platform/widgets/LinearLayout.h"

namespace numerale {

std::vector<ObjectRef> shownChildren(const ObjectRef& object) {
    std::vector<ObjectRef> shown;
    for (const ObjectRef& child : object.children()) {
        if (child.activeSelf()) shown.push_back(child);
    }
    return shown;
}

// In run coordinates: `lead` along the run from its start edge (left, or top), `side` across it from its
// start edge (top, or left); boxes are then turned into the y-up frame of the parent's box.
void LinearLayout::arrangeChildren(Vec2 size) {
    const std::vector<ObjectRef> children = shownChildren(object());
    if (children.empty()) return;

    const bool row = axis_ == Axis::Horizontal;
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

    const float gaps = spacing * static_cast<float>(children.size() - 1);
    const float sharedLength = (runLength - gaps) / static_cast<float>(children.size());
    std::vector<float> lengths;
    float total = gaps;
    for (const ObjectRef& child : children) {
        const Vec2 own = child.layout().sizeDelta;
        lengths.push_back(controlLength ? sharedLength : (row ? own.x : own.y));
        total += lengths.back();
    }

    float lead = (row ? paddingLeft : paddingTop) + (runLength - total) * runAlignment;
    for (size_t i = 0; i < children.size(); ++i) {
        RectLayout layout = children[i].layout();
        const float thickness =
            controlThickness ? runThickness : (row ? layout.sizeDelta.y : layout.sizeDelta.x);
        const float side = (row ? paddingTop : paddingLeft) + (runThickness - thickness) * sideAlignment;
        if (row) {
            layout.placeAt({lead, size.y - side - thickness}, {lengths[i], thickness});
        } else {
            layout.placeAt({side, size.y - lead - lengths[i]}, {thickness, lengths[i]});
        }
        children[i].setLayout(layout);
        lead += lengths[i] + spacing;
    }
}

}  // namespace numerale
