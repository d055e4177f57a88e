#include "shell/SetUpKeeper.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/Categories.h"
#include "content/LoadingData.h"
#include "content/SetUpChoice.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"

namespace numerale {

void SetUpKeeper::awake() {
    const std::optional<std::string> kept = engine().preferenceStore().read(SetUpChoice::kStoreKey);
    SetUpChoice choice = kept ? SetUpChoice::parse(*kept) : SetUpChoice{};
    choice.lives = std::clamp(choice.lives, ScreenLoader::kMinLives, ScreenLoader::kMaxLives);
    choice.answerButtons =
        std::clamp(choice.answerButtons, ScreenLoader::kMinAnswerButtons, ScreenLoader::kMaxAnswerButtons);
    choice.exercises = ScreenLoader::levelLengthAt(ScreenLoader::placeOfLevelLength(choice.exercises));
    choice.applyToLoadingData();
    screen_ = engine().currentScreenName();
}

void SetUpKeeper::onEnable() {
    subscription_ = engine().subscribeSceneLoaded(*this, [this](const std::string& scene) {
        rememberOnTheSetUp();
        screen_ = scene;
    });
}

void SetUpKeeper::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void SetUpKeeper::onApplicationPause(bool paused) {
    if (paused) rememberOnTheSetUp();
}

void SetUpKeeper::onApplicationQuit() { rememberOnTheSetUp(); }

void SetUpKeeper::rememberOnTheSetUp() {
    if (screen_ == ScreenNames::setUp) remember();
}

void SetUpKeeper::remember() {
    std::vector<std::string> chosen = LoadingData::categorii.keys();
    if (LoadingData::sceneToLoad == ScreenNames::writing) {
        for (const std::string& key : LoadingData::setUpCategories) {
            const Category* category = Categories::find(key);
            if (category != nullptr && !category->writable) chosen.push_back(key);
        }
    }
    LoadingData::setUpCategories = std::move(chosen);
    engine().preferenceStore().write(SetUpChoice::kStoreKey, SetUpChoice::fromLoadingData().serialize());
}

}  // namespace numerale
