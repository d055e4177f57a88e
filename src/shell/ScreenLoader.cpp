#include "shell/ScreenLoader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "content/SavedLevel.h"
#include "platform/engine/ReferenceRemap.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

// The slider's value truncated toward zero (2.99 gives 2), kept within the range a level can run with, so
// that a slider the screen's data made too wide cannot start one without lives or with too many buttons.
int32_t wholeValueWithin(const Slider& slider, int32_t lowest, int32_t highest) {
    const float truncated = std::trunc(slider.value());
    if (!(truncated >= static_cast<float>(lowest))) return lowest;  // NaN too
    if (truncated > static_cast<float>(highest)) return highest;
    return static_cast<int32_t>(truncated);
}

}  // namespace

void ScreenLoader::onEnable() {
    subscription_ =
        engine().subscribeSceneLoaded(*this, [this](const std::string& scene) { onScreenLoaded(scene); });
}

void ScreenLoader::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void ScreenLoader::load(const std::string& scene) {
    engine().log().log("Pressed Load");
    engine().speech().stop();
    coverAndLoad(scene);
}

void ScreenLoader::openSetUpFor(const std::string& scene) {
    coverAndLoad(std::string(ScreenNames::setUp));
    practice_->activityScreen = scene;
}

void ScreenLoader::startLevel() {
    if (practice_->scores.count() == 0) {
        showNoCategoryNotice();
        return;
    }
    // On the way to the written activity the answer-button control is gone with its slider; only the
    // multiple-choice activity reads the number of buttons, so it keeps the value it had.
    if (const Slider* buttons = answerButtonsSlider.get()) {
        practice_->answerButtons = wholeValueWithin(*buttons, kMinAnswerButtons, kMaxAnswerButtons);
    }
    if (const Slider* lives = livesSlider.get()) {
        practice_->lives = wholeValueWithin(*lives, kMinLives, kMaxLives);
    }
    if (const Slider* length = lengthSlider.get()) {
        practice_->levelLength =
            levelLengthAt(wholeValueWithin(*length, 0, static_cast<int32_t>(kLevelLengths.size()) - 1));
    }
    // The activity is read when the cover is complete.
    cover(object(), [this] { engine().loadScreen(practice_->activityScreen); });
}

void ScreenLoader::coverAndLoad(const std::string& scene) {
    cover(object(), [this, scene] { engine().loadScreen(scene); });
}

void ScreenLoader::cover(const ObjectRef& obj, std::function<void()> action) {
    obj.setScale(kCoveringScale);
    // The shrink that ends an uncovering may still be running; a tween to the covering scale takes its
    // place, so that the panel covers the screen (and takes its touches) until the load.
    engine().tweens().scale(*this, obj, kCoveringScale, 0.0f);
    engine().tweens().fade(*this, obj, 1.0f, fadeSeconds, Ease::Linear, std::move(action));
}

void ScreenLoader::uncover(const ObjectRef& obj, std::function<void()> action) {
    engine().tweens().fade(*this, obj, 0.0f, fadeSeconds, Ease::Linear, std::move(action));
}

void ScreenLoader::onScreenLoaded(const std::string& scene) {
    const ObjectRef panel = object();
    panel.setScale(kUncoveringScale);
    uncover(panel, [this, panel] { engine().tweens().scale(*this, panel, {0, 0, 0}, kShrinkSeconds); });
    if (scene == ScreenNames::setUp) prepareSetUp();
}

void ScreenLoader::showNoCategoryNotice() {
    noCategoryNotice.setActive(true);
    engine().tweens().scale(*this, noCategoryNotice, {1, 1, 1}, kNoticeGrowSeconds, Ease::InBounce);
}

int32_t ScreenLoader::levelLengthAt(int32_t place) {
    const auto last = static_cast<int32_t>(kLevelLengths.size()) - 1;
    return kLevelLengths[static_cast<size_t>(std::clamp(place, 0, last))];
}

int32_t ScreenLoader::placeOfLevelLength(int32_t length) {
    int32_t place = 0;
    for (size_t i = 0; i < kLevelLengths.size(); ++i) {
        if (kLevelLengths[i] == length) return static_cast<int32_t>(i);
        if (kLevelLengths[i] != kWithoutEnd && kLevelLengths[i] < length) place = static_cast<int32_t>(i);
    }
    return place;
}

std::vector<std::string> ScreenLoader::openingCategories(const Practice& practice) {
    std::vector<std::string> opening;
    for (const std::string& key : practice.setUpCategories) {
        const Category* category = Categories::find(key);
        const bool asked =
            category != nullptr && (practice.activityScreen != ScreenNames::writing || category->writable);
        if (asked && std::find(opening.begin(), opening.end(), key) == opening.end()) opening.push_back(key);
    }
    if (opening.empty()) opening.emplace_back(CategoryKeys::numere);
    return opening;
}

// The categories chosen last, with every score cleared and no drill: the next level draws its items.
void ScreenLoader::prepareSetUp() {
    practice_->scores.clear();
    practice_->drill.clear();
    for (const std::string& key : openingCategories(*practice_))
        practice_->scores.add(key, CategoryScore(0, 0));
    if (practice_->activityScreen != ScreenNames::speaking) return;
    for (const ObjectRef& row : unspokenRows) row.setActive(false);
}

void ScreenLoader::remapReferences(ReferenceRemap& remap) {
    remap(noCategoryNotice);
    remap(unspokenRows);
    remap(livesSlider);
    remap(answerButtonsSlider);
    remap(lengthSlider);
}

std::optional<std::string> ScreenLoader::resumeKeptLevel(Engine& engine, Practice& practice) {
    const std::optional<std::string> kept = engine.preferenceStore().read(SavedLevel::kStoreKey);
    std::optional<SavedLevel> level = kept ? SavedLevel::parse(*kept) : std::nullopt;
    if (!level || !ScreenNames::isActivity(level->scene)) return std::nullopt;
    auto resumed = std::make_shared<const SavedLevel>(std::move(*level));
    practice.resumed = resumed;
    return resumed->scene;
}

}  // namespace numerale
