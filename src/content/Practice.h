#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/Difficulty.h"
#include "content/LearningHistory.h"
#include "content/LevelScores.h"
#include "content/MissedItems.h"

namespace numerale {

struct SavedLevel;

// A level of drawn items that ends only when the learner ends it, or loses the last life.
constexpr int32_t kWithoutEnd = 0;

// The practice being set up and played: what the set-up chose, the level's scores and missed items, the
// learner's history. The app owns one and hands it to the screens and components it makes; a test makes its
// own. What the set-up chooses is kept on the device by its keeper (`SetUpChoice`), a level in the middle by
// the level's own (`SavedLevel`).
struct Practice {
    // The activity screen that the set-up leads to.
    std::string activityScreen = "intelege";
    int32_t answerButtons = 5;
    Mode mode = Mode::Both;
    int32_t lives = 5;
    // How many items a level of drawn items asks, or kWithoutEnd.
    int32_t levelLength = 10;
    // The items presented so far in the current level.
    int32_t itemsPresented = 0;
    // Each category's difficulty, in the order of the category table.
    Difficulties difficulties = Categories::initialDifficulties();
    // The level's categories, in their order, with their scores so far.
    LevelScores scores;
    // The categories the set-up screen opens with, in their order: those it had when it was last left.
    std::vector<std::string> setUpCategories{"Numere"};
    // The items missed so far in the current level.
    MissedItems missed;
    // The items a drill of mistakes asks, in this order, and then the level ends; empty for a level of drawn
    // items. A drill stays set for its screen's restarts, until the set-up screen.
    std::vector<MissedItem> drill;
    // What the learner did across days; each answer of a level is recorded on `historyDay`. Whoever keeps the
    // history reads it from the device and sets the day from the device's clock.
    LearningHistory history;
    int32_t historyDay = 0;
    // A level kept on the device when the app last went, to be resumed by the activity screen that opens with
    // it (which then forgets it); none for a level started anew.
    std::shared_ptr<const SavedLevel> resumed;
    // The time a resumed level was played before, which its summary adds to the time since its screen came.
    double levelSecondsBefore = 0;

    // The difficulty of `category`: Easy for one drawn alike at every difficulty.
    Difficulty difficultyOf(const Category& category) const {
        return difficulties[Categories::indexOf(category)];
    }
    // A level started anew: no item presented, none missed, no time played and every score back to 0, its
    // categories kept.
    void startLevel() {
        itemsPresented = 0;
        missed.clear();
        levelSecondsBefore = 0;
        scores.clearScores();
    }
};

}  // namespace numerale
