#pragma once

#include "platform/engine/layout/Geometry.h"

namespace numerale {

// The layout box of an object inside its parent's rectangle, in a y-up frame whose (0, 0) is the parent's
// lower-left corner. Anchors are fractions of the parent's size; the pivot is a fraction of the object's own
// size and is the point that `anchoredPosition` places, and about which the object scales and rotates.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    // The size of the box inside a parent of `parentSize`.
    Vec2 size(Vec2 parentSize) const { return scaled(anchorMax - anchorMin, parentSize) + sizeDelta; }

    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 offsetMin() const { return anchoredPosition - scaled(sizeDelta, pivot); }
    Vec2 offsetMax() const { return anchoredPosition + scaled(sizeDelta, Vec2{1, 1} - pivot); }

    void setOffsetMin(Vec2 value) {
        const Vec2 shift = value - offsetMin();
        sizeDelta = sizeDelta - shift;
        anchoredPosition = anchoredPosition + scaled(shift, Vec2{1, 1} - pivot);
    }
    void setOffsetMax(Vec2 value) {
        const Vec2 shift = value - offsetMax();
        sizeDelta = sizeDelta + shift;
        anchoredPosition = anchoredPosition + scaled(shift, pivot);
    }

    // A box of `boxSize` whose lower-left corner sits at `lowerLeft` in the parent's box, anchored at the
    // parent's lower-left corner (as layout controllers place children); the pivot stays.
    void placeAt(Vec2 lowerLeft, Vec2 boxSize) {
        anchorMin = {0, 0};
        anchorMax = {0, 0};
        sizeDelta = boxSize;
        anchoredPosition = lowerLeft + scaled(boxSize, pivot);
    }

    // Anchored to the parent's four edges with no offset.
    static RectLayout stretched() {
        RectLayout layout;
        layout.anchorMin = {0, 0};
        layout.anchorMax = {1, 1};
        layout.sizeDelta = {0, 0};
        return layout;
    }
    // A box of `boxSize` whose pivot sits at `position` from the parent's centre.
    static RectLayout centred(Vec2 boxSize, Vec2 position = {}) {
        RectLayout layout;
        layout.sizeDelta = boxSize;
        layout.anchoredPosition = position;
        return layout;
    }
};

}  // namespace numerale
