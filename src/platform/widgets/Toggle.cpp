#include "platform/widgets/Toggle.h"

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent& /*event*/) {
    if (interactable) setIsOn(!isOn_);
}

void Toggle::describe(SnapshotNode& node) const {
    node.control = ControlKind::Toggle;
    node.interactable = interactable;
    node.accessibleName = accessibleName;
    node.isOn = isOn_;
}

void Toggle::remapReferences(ReferenceRemap& remap) {
    remap(graphic);
    onValueChanged.remapReferences(remap);
}

void Toggle::showGraphic() const { graphic.setOpacity(isOn_ ? 1.0f : 0.0f); }

}  // namespace numerale
