#include "progress/LevelFinisher.h"

#include "content/Categories.h"
#include "content/FirstTryPercentage.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"
#include "progress/HistoryKeeper.h"
#include "progress/ToggleController.h"

namespace numerale {
namespace {

void append(const ComponentRef<Label>& label, const std::string& text) {
    if (Label* shown = label.get()) shown->text += text;
}

// Minutes in full, with two digits at least: 6125 s reads 102:05, not 02:05.
std::string minutesOf(int32_t seconds) {
    const int32_t minutes = seconds / 60;
    return minutes < 100 ? LevelFinisher::twoDigits(minutes) : std::to_string(minutes);
}

}  // namespace

void LevelFinisher::LevelFinished() {
    if (built_) return;
    built_ = true;
    engine().log().log("You lost");
    appendTimes();
    engine().tweens().scale(*this, stats, {1.25f, 1.25f, 1.0f}, kGrowSeconds);
    appendCategoryRows();
    showMistakes();
    if (HistoryKeeper* keeper = HistoryKeeper::of(engine())) keeper->saveLevel();
}

void LevelFinisher::appendTimes() {
    // A level resumed after a reload counts the time it was played before.
    const int32_t seconds =
        NumberFormat::roundHalfEven(engine().timeSinceLevelLoad() + LoadingData::levelSecondsBefore);
    append(timpTotal, minutesOf(seconds) + ":" + twoDigits(seconds % 60));
    append(nrItemi, NumberFormat::groupDigits(std::to_string(LoadingData::nrItemi)));
    // With no item there is no time per item to speak of: 0 rather than an infinite or undefined average.
    const float average = LoadingData::nrItemi > 0
                              ? static_cast<float>(seconds) / static_cast<float>(LoadingData::nrItemi)
                              : 0.0f;
    append(timpMediu, engine().numberFormat().fixed2(average) + " secunde");
}

void LevelFinisher::appendCategoryRows() {
    if (templates.empty()) return;
    size_t count = 0;
    for (const std::string& key : LoadingData::categorii.keys()) {
        const CategoryScore* score = LoadingData::categorii.find(key);
        if (score == nullptr || score->presented <= 0) continue;
        const ObjectRef row = engine().instantiate(templates[count % 2 % templates.size()], container);
        row.setActive(true);
        row.setScale({1, 1, 1});
        if (ToggleController* stars = row.getComponent<ToggleController>()) {
            stars->SetText(std::string(Categories::briefName(key)) + ": ");
            stars->SetText(NumberFormat::groupDigits(std::to_string(score->rightFirstTry) + "/" +
                                                     std::to_string(score->presented)));
            const int32_t starCount = starsFor(firstTryPercentage(*score));
            if (starCount > 0) stars->SetToggles(starCount);
        }
        ++count;
        engine().log().log(key);
    }
}

void LevelFinisher::showMistakes() {
    drillButton.setActive(!LoadingData::missed.empty());
    if (MistakeList* list = mistakes.get()) list->show(LoadingData::missed.items());
}

// A new level of the same categories: its summary covers that level, like its time and item count.
void LevelFinisher::Refresh() {
    LoadingData::categorii.clearScores();
    engine().loadScreen(engine().currentScreenIndex());
}

void LevelFinisher::DrillMistakes() {
    if (LoadingData::missed.empty()) return;
    LoadingData::drill = inNewOrder(engine().random(), LoadingData::missed.items());
    Refresh();
}

std::string LevelFinisher::twoDigits(int32_t a) { return NumberFormat::lastTwoDigits(a); }

int32_t LevelFinisher::starsFor(int32_t percentage) {
    if (percentage <= 32) return 0;
    if (percentage <= 66) return 1;
    if (percentage <= 89) return 2;
    return 3;
}

void LevelFinisher::remapReferences(ReferenceRemap& remap) {
    remap(stats);
    remap(templates);
    remap(container);
    remap(timpTotal);
    remap(nrItemi);
    remap(timpMediu);
    remap(mistakes);
    remap(drillButton);
}

}  // namespace numerale
