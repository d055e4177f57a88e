#include "screens/AppScreens.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/Practice.h"
#include "content/SavedLevel.h"
#include "platform/engine/Engine.h"
#include "screens/ChooseScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ProgressScreen.h"
#include "screens/SpeakScreen.h"
#include "screens/UnderstandScreen.h"
#include "screens/WriteScreen.h"
#include "shell/ScreenNames.h"

namespace numerale {

std::string AppScreens::firstScreen(Engine& engine, Practice& practice) {
    const std::optional<std::string> kept = engine.preferenceStore().read(SavedLevel::kStoreKey);
    std::optional<SavedLevel> level = kept ? SavedLevel::parse(*kept) : std::nullopt;
    if (!level || !ScreenNames::isActivity(level->scene)) return std::string(kFirst);
    auto resumed = std::make_shared<const SavedLevel>(std::move(*level));
    practice.resumed = resumed;
    return resumed->scene;
}

void AppScreens::registerAll(Engine& engine, Practice& practice) {
    const auto with = [&practice](void (*build)(Engine&, Practice&)) {
        return [&practice, build](Engine& screenEngine) { build(screenEngine, practice); };
    };
    engine.registerScreen(std::string(kFirst), with(buildChooseScreen));
    engine.registerScreen(std::string(ScreenNames::setUp), with(buildMainMenuScreen));
    engine.registerScreen(std::string(ScreenNames::understanding), with(buildUnderstandScreen));
    engine.registerScreen(std::string(ScreenNames::writing), with(buildWriteScreen));
    engine.registerScreen(std::string(ScreenNames::speaking), with(buildSpeakScreen));
    engine.registerScreen(std::string(ScreenNames::progress), with(buildProgressScreen));
}

}  // namespace numerale
