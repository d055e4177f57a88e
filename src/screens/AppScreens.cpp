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
#include "shell/LanguageKeeper.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"

namespace numerale {

std::string AppScreens::firstScreen(Engine& engine, Practice& practice) {
    engine.setTexts(LanguageKeeper::deviceLanguage(engine));
    return ScreenLoader::resumeKeptLevel(engine, practice).value_or(std::string(kFirst));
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
