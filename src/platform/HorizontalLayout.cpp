/*
 * Works in three passes: gathers the children whose own active flag is set, fixes each one's width
 * and the row's total, then walks x from the aligned start and writes anchors, size and position
 * into each child's layout.
 */
#include "platform/HorizontalLayout.h"

#include <vector>

#include "platform/Engine.h"

namespace numerale {

void HorizontalLayout::layoutChildren(Vec2 size) const {
    std::vector<SceneNode*> shown;
    if (const SceneNode* row = engine().node(object().id())) {
        for (const ObjectId child : row->children) {
            if (SceneNode* node = engine().node(child); node && node->activeSelf) shown.push_back(node);
        }
    }
    // With no children the count below would wrap at size() - 1 and the shared width would divide
    // by zero.
    if (shown.empty()) return;

    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float innerHeight = size.y - paddingTop - paddingBottom;
    const float gaps = spacing * static_cast<float>(shown.size() - 1);
    // For example, an inner width of 300 with three children and spacing 15 leaves (300 - 30) / 3
    // = 90 each.
    const float sharedWidth = (innerWidth - gaps) / static_cast<float>(shown.size());

    std::vector<float> widths;
    float total = gaps;
    for (const SceneNode* child : shown) {
        widths.push_back(controlChildWidth ? sharedWidth : child->layout.sizeDelta.x);
        total += widths.back();
    }
    float x = paddingLeft;
    if (alignment == Alignment::Centre) x += (innerWidth - total) / 2.0f;
    if (alignment == Alignment::Right) x += innerWidth - total;

    const float middle = paddingBottom + innerHeight / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i) {
        RectLayout& layout = shown[i]->layout;
        const float height = controlChildHeight ? innerHeight : layout.sizeDelta.y;
        layout.anchorMin = {0, 0};
        layout.anchorMax = {0, 0};
        layout.sizeDelta = {widths[i], height};
        // The position is that of the pivot: a child 80 wide starting at x = 10 with pivot 0.5 is
        // placed at 50.
        layout.anchoredPosition = {x + widths[i] * layout.pivot.x, middle + height * (layout.pivot.y - 0.5f)};
        x += widths[i] + spacing;
    }
}

}  // namespace numerale
