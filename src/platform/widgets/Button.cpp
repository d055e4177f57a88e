#include "platform/widgets/Button.h"

#include "platform/engine/Engine.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Button::onPointerDown(const PointerEvent& /*event*/) { pressedAt_ = engine().time(); }

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (!interactable) return;
    if (holdSeconds > 0.0f && engine().time() - pressedAt_ >= static_cast<double>(holdSeconds)) {
        onHold.invoke();
    } else {
        onClick.invoke();
    }
}

void Button::describe(SnapshotNode& node) const {
    node.control = ControlKind::Button;
    node.interactable = interactable;
    node.accessibleName = accessibleName;
    node.shortcut = shortcut;
}

}  // namespace numerale
