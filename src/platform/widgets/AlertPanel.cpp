#include "platform/widgets/AlertPanel.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void AlertPanel::onEnable() {
    if (Label* message = msg.get()) message->text = message_;
    if (Label* caption = btn.get()) caption->text = buttonCaption_;
}

void AlertPanel::Open() {
    object().setActive(true);
    engine().tweens().scale(*this, object(), {1, 1, 1}, kOpenSeconds, Ease::InBounce);
}

void AlertPanel::setMessage(std::string_view message) {
    message_ = message;
    if (Label* shown = msg.get()) shown->text = message_;
}

void AlertPanel::Close() {
    const ObjectRef panel = object();
    engine().tweens().scale(*this, panel, {0, 0, 0}, kCloseSeconds, Ease::OutBounce,
                            [panel] { panel.setActive(false); });
}

void AlertPanel::remapReferences(ReferenceRemap& remap) {
    remap(msg);
    remap(btn);
}

}  // namespace numerale
