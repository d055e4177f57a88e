/*
 * Turns a pointer position into a value: follow() maps it to a fraction of the box's width, and
 * setValue() limits, rounds and announces the result.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace numerale {

void Slider::setValue(float value) {
    // std::clamp needs ordered bounds, so min and max let minValue exceed maxValue.
    float next = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) next = std::nearbyint(next);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(next);
}

void Slider::follow(const PointerEvent& event) {
    Vec2 inBox;
    const SceneNode* box = engine().node(object().id());
    const float width = box ? box->boxSize.x : 0.0f;
    if (!interactable || width <= 0.0f || !object().screenToBox(event.position, inBox)) return;
    const float fraction = std::clamp(inBox.x / width, 0.0f, 1.0f);
    setValue(minValue + (maxValue - minValue) * fraction);
}

}  // namespace numerale
