#include "shell/DiacriticeAlert.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "shell/Captions.h"

namespace numerale {

void DiacriticeAlert::onEnable() {
    setCaption(msg, "Trebuie să selectezi cel puțin o categorie.");
    setCaption(btn, "Am înțeles");
}

void DiacriticeAlert::Close() {
    const ObjectRef notice = object();
    engine().tweens().scale(*this, notice, {0, 0, 0}, kCloseSeconds, Ease::OutBounce,
                            [notice] { notice.setActive(false); });
}

void DiacriticeAlert::remapReferences(ReferenceRemap& remap) {
    remap(msg);
    remap(btn);
}

}  // namespace numerale
