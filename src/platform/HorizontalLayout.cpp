#include "platform/HorizontalLayout.h"

#include <vector>

namespace numerale {

void HorizontalLayout::arrange(Vec2 size) const {
    std::vector<ObjectRef> shown;
    for (const ObjectRef& child : object().children()) {
        if (child.activeSelf()) shown.push_back(child);
    }
    if (shown.empty()) return;

    const float innerWidth = size.x - paddingLeft - paddingRight;
    const float innerHeight = size.y - paddingTop - paddingBottom;
    const float gaps = spacing * static_cast<float>(shown.size() - 1);
    const float sharedWidth = (innerWidth - gaps) / static_cast<float>(shown.size());

    std::vector<float> widths;
    float total = gaps;
    for (const ObjectRef& child : shown) {
        widths.push_back(controlChildWidth ? sharedWidth : child.layout().sizeDelta.x);
        total += widths.back();
    }
    float x = paddingLeft;
    if (alignment == Alignment::Centre) x += (innerWidth - total) / 2.0f;
    if (alignment == Alignment::Right) x += innerWidth - total;

    const float middle = paddingBottom + innerHeight / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i) {
        RectLayout layout = shown[i].layout();
        const float height = controlChildHeight ? innerHeight : layout.sizeDelta.y;
        layout.anchorMin = {0, 0};
        layout.anchorMax = {0, 0};
        layout.sizeDelta = {widths[i], height};
        layout.anchoredPosition = {x + widths[i] * layout.pivot.x, middle + height * (layout.pivot.y - 0.5f)};
        shown[i].setLayout(layout);
        x += widths[i] + spacing;
    }
}

}  // namespace numerale
