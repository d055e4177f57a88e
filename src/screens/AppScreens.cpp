#include "screens/AppScreens.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/LoadingData.h"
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

std::string AppScreens::firstScreen(Engine& engine) {
    const std::optional<std::string> kept = engine.preferenceStore().read(SavedLevel::kStoreKey);
    std::optional<SavedLevel> level = kept ? SavedLevel::parse(*kept) : std::nullopt;
    if (!level || !ScreenNames::isActivity(level->scene)) return std::string(kFirst);
    auto resumed = std::make_shared<const SavedLevel>(std::move(*level));
    LoadingData::resumed = resumed;
    return resumed->scene;
}

void AppScreens::registerAll(Engine& engine) {
    engine.registerScreen(std::string(kFirst), buildChooseScreen);
    engine.registerScreen(std::string(ScreenNames::setUp), buildMainMenuScreen);
    engine.registerScreen(std::string(ScreenNames::understanding), buildUnderstandScreen);
    engine.registerScreen(std::string(ScreenNames::writing), buildWriteScreen);
    engine.registerScreen(std::string(ScreenNames::speaking), buildSpeakScreen);
    engine.registerScreen(std::string(ScreenNames::progress), buildProgressScreen);
}

}  // namespace numerale
