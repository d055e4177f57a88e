#include "platform/widgets/Button.h"

#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (interactable) onClick.invoke();
}

void Button::describe(SnapshotNode& node) const {
    node.control = ControlKind::Button;
    node.interactable = interactable;
    node.accessibleName = accessibleName;
    node.shortcut = shortcut;
}

}  // namespace numerale
