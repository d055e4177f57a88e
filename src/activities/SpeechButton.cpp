#include "activities/SpeechButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void SpeechButton::start() {
    stopHalo();
    speed = haloSpeed;
}

void SpeechButton::update() {
    if (!halo.activeInHierarchy()) return;
    scale += engine().deltaTime() * speed;
    if (scale > haloScale) speed = -haloSpeed;
    if (scale < haloScale - 0.1f) speed = haloSpeed;
    halo.setScale({scale, scale, 1.0f});
}

void SpeechButton::onPointerDown(const PointerEvent& event) {
    if (heldBy_) return;
    heldBy_ = event.pointer;
    halo.setActive(true);
    scale = 1.0f;
    onHeld.invoke();
}

void SpeechButton::onPointerUp(const PointerEvent& event) {
    if (heldBy_ != event.pointer) return;
    heldBy_.reset();
    stopHalo();
    if (event.forced) return;
    onLifted.invoke();
}

void SpeechButton::describe(SnapshotNode& node) const {
    node.control = ControlKind::Button;
    node.interactable = true;
    node.accessibleName = engine().texts().text(accessibleName);
}

void SpeechButton::stopHalo() { halo.setActive(false); }

void SpeechButton::remapReferences(ReferenceRemap& remap) {
    onHeld.remapReferences(remap);
    onLifted.remapReferences(remap);
    remap(halo);
}

}  // namespace numerale
