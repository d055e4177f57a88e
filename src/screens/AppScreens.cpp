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
#include "shell/LanguageKeeper.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"

namespace numerale {

std::string AppScreens::firstScreen(Engine& engine) {
    engine.setTexts(LanguageKeeper::deviceLanguage(engine));
    return ScreenLoader::resumeKeptLevel(engine).value_or(std::string(kFirst));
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
