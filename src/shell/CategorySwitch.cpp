/*
 * Turns a category on or off: setSelected plays the click, then open or close swaps the two faces
 * by scaling them and updates the scores in the shared Practice.
 */
#include "shell/CategorySwitch.h"

#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void CategorySwitch::start() { click = engine().find("SFX").getComponent<AudioSource>(); }

void CategorySwitch::setSelected(bool selected) {
    if (AudioSource* sound = click.get()) sound->play();
    if (selected) {
        open();
    } else {
        close();
    }
}

// Showing the options enables the category's difficulty selector, which writes its difficulty again.
void CategorySwitch::open() {
    options.setActive(true);
    engine().tweens().scale(*this, closedFace, {0, 0, 0}, openSeconds);
    engine().tweens().scale(*this, options, {1, 1, 1}, openSeconds, Ease::InBack);
    // A category joins with a zero score, as close removes the earlier one.
    practice_->scores.add(key, CategoryScore(0, 0));
}

void CategorySwitch::close() {
    engine().tweens().scale(*this, closedFace, {1, 1, 1}, openSeconds, Ease::InBack);
    const ObjectRef shown = options;
    // The options stay active while they shrink, and the callback, holding its own copy of the
    // reference, hides them at the end.
    engine().tweens().scale(*this, shown, {0, 0, 0}, openSeconds, Ease::InBack,
                            [shown] { shown.setActive(false); });
    practice_->scores.remove(key);
}

void CategorySwitch::remapReferences(ReferenceRemap& remap) {
    remap(options);
    remap(closedFace);
    remap(click);
}

}  // namespace numerale
