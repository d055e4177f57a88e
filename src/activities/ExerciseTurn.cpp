#include "activities/ExerciseTurn.h"

#include <memory>
#include <optional>
#include <utility>

#include "activities/ItemSource.h"
#include "content/Categories.h"
#include "content/ItemBuilders.h"
#include "content/Practice.h"
#include "platform/services/PreferenceStore.h"

namespace numerale {

bool ExerciseTurn::beginLevel() {
    const std::shared_ptr<const SavedLevel> saved = std::move(practice_->resumed);
    practice_->resumed.reset();
    if (!saved) return false;
    number = saved->asked ? saved->number - 1 : saved->number;
    if (saved->asked) resumedScoring_ = saved->scoring;
    return true;
}

bool ExerciseTurn::present(ItemSource& items) {
    if (levelOver) return false;
    std::optional<ExerciseItem> next = items.nextItem();
    if (!next) {
        endLevel();
        return false;
    }
    practice_->itemsPresented += 1;
    ++number;
    item = std::move(*next);
    // The source leaves its category as it was for the error item: taken from it, the error would count
    // in the previous item's category.
    category = ItemBuilders::isErrorItem(item) ? std::string() : items.category;
    practice_->scores.countPresented(category);
    scoring = resumedScoring_.value_or(true);
    resumedScoring_.reset();
    answered = false;
    given.clear();
    return true;
}

SavedLevel ExerciseTurn::saved(std::string scene, const ItemSource& items, int32_t livesLeft,
                               double seconds) const {
    SavedLevel level;
    level.scene = std::move(scene);
    level.mode = practice_->mode;
    level.answerButtons = practice_->answerButtons;
    level.lives = practice_->lives;
    level.exercises = practice_->levelLength;
    level.difficulties = practice_->difficulties;
    // What asking the item again counts is taken out: it is presented anew.
    const bool asking = takesAnswers() && !category.empty();
    for (const std::string& key : practice_->scores.keys()) {
        CategoryScore score = *practice_->scores.find(key);
        if (asking && key == category) score.presented -= 1;
        level.scores.emplace_back(key, score);
    }
    level.missed = practice_->missed.items();
    level.drill = practice_->drill;
    level.itemsBefore = practice_->itemsPresented - (asking ? 1 : 0);
    level.drawnBefore = items.drawn() - (asking && !items.drills() ? 1 : 0);
    level.drilledBefore = static_cast<int32_t>(items.drilled()) - (asking && items.drills() ? 1 : 0);
    level.livesLeft = livesLeft;
    level.milliseconds = static_cast<int32_t>(seconds * 1000.0);
    level.number = number;
    if (asking) level.asked = MissedItem{category, item, {}};
    level.scoring = scoring;
    return level;
}

void ExerciseTurn::keepIn(PreferenceStore& store, std::string scene, const ItemSource& items,
                          int32_t livesLeft, double seconds) const {
    if (levelOver) {
        forgetIn(store);
        return;
    }
    store.write(SavedLevel::kStoreKey, saved(std::move(scene), items, livesLeft, seconds).serialize());
}

void ExerciseTurn::forgetIn(PreferenceStore& store) { store.write(SavedLevel::kStoreKey, ""); }

bool ExerciseTurn::acceptRight(std::string_view learnerGave) {
    if (!takesAnswers()) return false;
    given = std::string(learnerGave);
    answered = true;
    if (scoring) {
        practice_->scores.countAnsweredRight(category);
        recordInHistory(true);
    }
    return true;
}

bool ExerciseTurn::acceptWrong(std::string_view learnerGave) {
    if (!takesAnswers()) return false;
    given = std::string(learnerGave);
    miss(learnerGave);
    return true;
}

void ExerciseTurn::miss(std::string_view learnerGave) {
    if (scoring && !category.empty()) {
        practice_->missed.add(category, item, learnerGave);
        recordInHistory(false);
    }
    scoring = false;
}

void ExerciseTurn::recordInHistory(bool rightFirstTry) const {
    if (category.empty()) return;
    practice_->history.recordAnswer(category, item, rightFirstTry, practice_->historyDay);
}

}  // namespace numerale
