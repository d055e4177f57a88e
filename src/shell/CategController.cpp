#include "shell/CategController.h"

#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void CategController::start() { source = engine().find("SFX").getComponent<AudioSource>(); }

void CategController::Toggle(bool mode) {
    if (AudioSource* click = source.get()) click->play();
    if (mode) {
        open();
    } else {
        close();
    }
}

// Showing the options enables the category's difficulty selector, which writes its difficulty again.
void CategController::open() {
    middle.setActive(true);
    engine().tweens().scale(*this, panel, {0, 0, 0}, animTime);
    engine().tweens().scale(*this, middle, {1, 1, 1}, animTime, Ease::InBack);
    LoadingData::categorii.add(categ, CategoryScore(0, 0));
}

void CategController::close() {
    engine().tweens().scale(*this, panel, {1, 1, 1}, animTime, Ease::InBack);
    const ObjectRef options = middle;
    engine().tweens().scale(*this, options, {0, 0, 0}, animTime, Ease::InBack,
                            [options] { options.setActive(false); });
    LoadingData::categorii.remove(categ);
}

void CategController::remapReferences(ReferenceRemap& remap) {
    remap(middle);
    remap(panel);
    remap(source);
}

}  // namespace numerale
