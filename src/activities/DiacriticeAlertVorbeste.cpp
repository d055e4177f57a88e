#include "activities/DiacriticeAlertVorbeste.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void DiacriticeAlertVorbeste::onEnable() {
    if (Label* message = msg.get()) message->text = kMessage;
    if (Label* caption = btn.get()) caption->text = kButtonCaption;
}

void DiacriticeAlertVorbeste::Close() {
    engine().tweens().scale(*this, object(), {0, 0, 0}, kCloseSeconds, Ease::OutBounce,
                            [alert = object()] { alert.setActive(false); });
}

void DiacriticeAlertVorbeste::remapReferences(ReferenceRemap& remap) {
    remap(msg);
    remap(btn);
}

}  // namespace numerale
