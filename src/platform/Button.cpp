#include "platform/Button.h"

namespace numerale {

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (interactable) onClick.invoke();
}

}  // namespace numerale
