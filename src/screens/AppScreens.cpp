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
#include "shell/SceneNames.h"

namespace numerale {

std::string AppScreens::firstScreen(Engine& engine) {
    const std::optional<std::string> kept = engine.preferenceStore().read(SavedLevel::kStoreKey);
    std::optional<SavedLevel> level = kept ? SavedLevel::parse(*kept) : std::nullopt;
    if (!level || !SceneNames::isActivity(level->scene)) return std::string(kFirst);
    auto resumed = std::make_shared<const SavedLevel>(std::move(*level));
    LoadingData::resumed = resumed;
    return resumed->scene;
}

void AppScreens::registerAll(Engine& engine) {
    engine.registerScreen(std::string(kFirst), buildChooseScreen);
    engine.registerScreen(std::string(SceneNames::mainMenu), buildMainMenuScreen);
    engine.registerScreen(std::string(SceneNames::intelege), buildUnderstandScreen);
    engine.registerScreen(std::string(SceneNames::scrie), buildWriteScreen);
    engine.registerScreen(std::string(SceneNames::vorbeste), buildSpeakScreen);
    engine.registerScreen(std::string(SceneNames::progres), buildProgressScreen);
}

}  // namespace numerale
