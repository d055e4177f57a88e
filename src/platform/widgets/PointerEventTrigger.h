#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// Pointer events of an object as events that the screen's data or a component can handle (a chart's bar
// shows its tooltip while the pointer is over it). It receives the pointer, so it covers what lies beneath.
// On a touch screen a finger enters at its press and exits when it is lifted.
class PointerEventTrigger : public ComponentOf<PointerEventTrigger> {
  public:
    UiEvent<> onEnter;
    UiEvent<> onExit;
    UiEvent<> onDown;
    UiEvent<> onUp;

    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerEnter(const PointerEvent& /*event*/) override { onEnter.invoke(); }
    void onPointerExit(const PointerEvent& /*event*/) override { onExit.invoke(); }
    void onPointerDown(const PointerEvent& /*event*/) override { onDown.invoke(); }
    void onPointerUp(const PointerEvent& /*event*/) override { onUp.invoke(); }
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
