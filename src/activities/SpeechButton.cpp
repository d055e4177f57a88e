#include "activities/SpeechButton.h"

#include "activities/AndroidBridge.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/engine/layout/Snapshot.h"

namespace numerale {

void SpeechButton::start() {
    StopEffect();
    speed = speedEffect;
}

void SpeechButton::update() {
    if (!effect.activeInHierarchy()) return;
    scale += engine().deltaTime() * speed;
    if (scale > scaleEffect) speed = -speedEffect;
    if (scale < scaleEffect - 0.1f) speed = speedEffect;
    effect.setScale({scale, scale, 1.0f});
}

void SpeechButton::onPointerDown(const PointerEvent& event) {
    if (heldBy_) return;
    heldBy_ = event.pointer;
    effect.setActive(true);
    scale = 1.0f;
    if (AndroidBridge* controller = sample.get()) controller->StartListening();
}

void SpeechButton::onPointerUp(const PointerEvent& event) {
    if (heldBy_ != event.pointer) return;
    heldBy_.reset();
    StopEffect();
    if (event.forced) return;
    if (AndroidBridge* controller = sample.get()) controller->StopListening();
}

void SpeechButton::describe(SnapshotNode& node) const {
    node.control = ControlKind::Button;
    node.interactable = true;
    node.accessibleName = accessibleName;
}

void SpeechButton::StopEffect() { effect.setActive(false); }

void SpeechButton::remapReferences(ReferenceRemap& remap) {
    remap(sample);
    remap(effect);
}

}  // namespace numerale
