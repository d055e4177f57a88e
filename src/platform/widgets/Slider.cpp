#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Slider::setValue(float value) {
    float next = std::clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) {
        // The whole numbers of the range; a range that holds none keeps its minimum.
        const float lowest = std::ceil(minValue_);
        const float highest = std::floor(maxValue_);
        next = lowest <= highest ? std::clamp(std::nearbyint(next), lowest, highest) : minValue_;
    }
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(next);
}

void Slider::setRange(float minValue, float maxValue) {
    minValue_ = std::min(minValue, maxValue);
    maxValue_ = std::max(minValue, maxValue);
    setValue(value_);
}

void Slider::setWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    setValue(value_);
}

void Slider::follow(const PointerEvent& event) {
    Vec2 inBox;
    const float track = object().resolvedSize().x - 2.0f * thumbRadius;
    if (!interactable || track <= 0.0f || !object().screenToBox(event.position, inBox)) return;
    const float fraction = std::clamp((inBox.x - thumbRadius) / track, 0.0f, 1.0f);
    setValue(minValue_ + (maxValue_ - minValue_) * fraction);
}

void Slider::onKeyAdjust(int32_t steps) {
    if (!interactable) return;
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) / 10.0f;
    setValue(value_ + static_cast<float>(steps) * step);
}

void Slider::describe(SnapshotNode& node) const {
    node.control = ControlKind::Slider;
    node.interactable = interactable;
    node.accessibleName = accessibleName;
    node.value = value_;
    node.minValue = minValue_;
    node.maxValue = maxValue_;
    node.wholeNumbers = wholeNumbers_;
    node.thumbRadius = thumbRadius;
    node.valueText = spell != nullptr ? spell(engine().texts(), value_) : std::string();
}

}  // namespace numerale
