#pragma once

#include <string_view>

#include "content/StoredKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace numerale {

class Catalog;
struct Practice;

// The language the interface speaks, on the persistent sound object: the one the device chose in Settings
// (stored under kStoreKey), else the one the address asks or the browser reads (Languages::forDevice), set
// when the app starts. `next` turns to the next language and redraws the screen shown at once, as it was: a
// level in the middle goes on with the same item, lives and score (it is kept as the app keeps it when it
// goes to the background, and taken up again), and the settings the change was made in stay open.
class LanguageKeeper : public ComponentOf<LanguageKeeper> {
  public:
    explicit LanguageKeeper(Practice& practice) : practice_(&practice) {}

    static constexpr std::string_view kStoreKey = StoredKeys::language;
    static constexpr float kRedrawWaitSeconds = 1e-4f;

    void awake() override;

    // Speaks `catalog`'s language from now on, stored as the device's choice; the screen is redrawn in it.
    void choose(const Catalog& catalog);
    void next();

    // The language the device chose, or else reads: the one the app starts in, before its first screen.
    static const Catalog& deviceLanguage(Engine& engine);
    // The keeper of `engine`'s app, or nullptr.
    static LanguageKeeper* of(Engine& engine);

  private:
    void apply(const Catalog& catalog);
    void redraw();

    Practice* practice_;
    bool reopenSettings_ = false;
    SceneLoadedSubscription subscription_{};
};

}  // namespace numerale
