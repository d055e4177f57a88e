#include "screens/AppScreens.h"

#include "platform/engine/Engine.h"
#include "screens/ChooseScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ProgressScreen.h"
#include "screens/SpeakScreen.h"
#include "screens/UnderstandScreen.h"
#include "screens/WriteScreen.h"
#include "shell/SceneNames.h"

namespace numerale {

void AppScreens::registerAll(Engine& engine) {
    engine.registerScreen(std::string(kFirst), buildChooseScreen);
    engine.registerScreen(std::string(SceneNames::mainMenu), buildMainMenuScreen);
    engine.registerScreen(std::string(SceneNames::intelege), buildUnderstandScreen);
    engine.registerScreen(std::string(SceneNames::scrie), buildWriteScreen);
    engine.registerScreen(std::string(SceneNames::vorbeste), buildSpeakScreen);
    engine.registerScreen(std::string(SceneNames::progres), buildProgressScreen);
}

}  // namespace numerale
