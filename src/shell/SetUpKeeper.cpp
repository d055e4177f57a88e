#include "shell/SetUpKeeper.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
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
    choice.applyTo(*practice_);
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
    std::vector<std::string> chosen = practice_->scores.keys();
    if (practice_->activityScreen == ScreenNames::writing) {
        for (const std::string& key : practice_->setUpCategories) {
            const Category* category = Categories::find(key);
            if (category != nullptr && !category->writable) chosen.push_back(key);
        }
    }
    practice_->setUpCategories = std::move(chosen);
    engine().preferenceStore().write(SetUpChoice::kStoreKey, SetUpChoice::of(*practice_).serialize());
}

}  // namespace numerale
