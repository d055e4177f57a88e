#include "shell/LanguageKeeper.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/text/Catalog.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"
#include "shell/SettingsPanel.h"

namespace numerale {

LanguageKeeper* LanguageKeeper::of(Engine& engine) {
    return engine.find("SFX").getComponent<LanguageKeeper>();
}

const Catalog& LanguageKeeper::deviceLanguage(Engine& engine) {
    const std::string chosen = engine.preferenceStore().read(kStoreKey).value_or("");
    return Languages::forDevice(chosen, engine.device().preferredLanguages());
}

void LanguageKeeper::awake() {
    apply(engine().texts());
    subscription_ = engine().subscribeSceneLoaded(*this, [this](const std::string&) {
        if (!reopenSettings_) return;
        reopenSettings_ = false;
        if (SettingsPanel* settings =
                engine().find("Canvas").child("SettingsPanel").getComponent<SettingsPanel>())
            settings->openAtStoredVolumes();
    });
}

void LanguageKeeper::choose(const Catalog& catalog) {
    engine().preferenceStore().write(kStoreKey, std::string(catalog.code()));
    apply(catalog);
    const ObjectRef settings = engine().find("Canvas").child("SettingsPanel");
    reopenSettings_ = settings.activeInHierarchy() && settings.scale().x > 0;
    // What the app keeps when it goes to the background (a level in the middle, the answers, the set-up)
    // is kept at the start of the next frame, and the screen then drawn anew.
    engine().notifyPause(true);
    engine().notifyPause(false);
    // The notifications reach the components at the start of the next frame; the redraw comes after them,
    // in that frame's sequences (a wait of no length would end in this frame). No update of its own, so
    // that a quiet frame stays quiet.
    engine().sequences().start(*this, Sequence().wait(kRedrawWaitSeconds).then([this] { redraw(); }));
}

void LanguageKeeper::next() {
    const std::vector<Catalog>& all = Languages::all();
    size_t index = 0;
    while (index < all.size() && &all[index] != &engine().texts()) ++index;
    choose(all[(index + 1) % all.size()]);
}

void LanguageKeeper::redraw() {
    const std::string screen = engine().currentScreenName();
    if (ScreenNames::isActivity(screen)) ScreenLoader::resumeKeptLevel(engine(), *practice_);
    engine().loadScreen(screen);
}

void LanguageKeeper::apply(const Catalog& catalog) {
    engine().setTexts(catalog);
    engine().device().showLanguage(catalog.code());
}

}  // namespace numerale
