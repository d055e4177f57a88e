#include "platform/widgets/AlertPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void AlertPanel::onEnable() {
    if (Label* message = messageLabel.get()) message->text = engine().texts().text(message_);
    if (Label* caption = buttonLabel.get()) caption->text = engine().texts().text(buttonCaption_);
}

void AlertPanel::open() {
    object().setActive(true);
    engine().tweens().scale(*this, object(), {1, 1, 1}, kOpenSeconds, Ease::InBounce);
}

void AlertPanel::setMessage(std::string_view message) {
    message_ = message;
    if (Label* shown = messageLabel.get()) shown->text = engine().texts().text(message_);
}

void AlertPanel::close() {
    const ObjectRef panel = object();
    engine().tweens().scale(*this, panel, {0, 0, 0}, kCloseSeconds, Ease::OutBounce,
                            [panel] { panel.setActive(false); });
}

void AlertPanel::remapReferences(ReferenceRemap& remap) {
    remap(messageLabel);
    remap(buttonLabel);
}

}  // namespace numerale
