#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/ExerciseItem.h"
#include "content/SavedLevel.h"

namespace numerale {

class ItemSource;
class PreferenceStore;
struct Practice;

// One item as an activity asks it, from its presentation to the next item's: the item, the category it counts
// in, whether it still scores at the first try, whether it has been answered, and what the learner gave last.
// The three activities keep their item here and nowhere else; the level's counts in the practice
// (`itemsPresented`, each category's `presented` and `rightFirstTry`), its missed items (`missed`) and the
// history of its answers (`history`: each item once, when it is known whether it was right at the first try)
// change here and nowhere else.
// Once the level is over the turn takes no answer and presents no item.
struct ExerciseTurn {
    explicit ExerciseTurn(Practice& practice) : practice_(&practice) {}

    ExerciseItem item;
    std::string category;   // empty for the error item, which no category counts
    bool scoring = true;    // the item still scores at the first try
    bool answered = false;  // answered right: it takes no further answer
    bool levelOver = false;
    std::string given;   // what the learner gave last: the form picked, the text typed, what was heard
    int32_t number = 0;  // the item's place in the level, from 1

    // Where a level begins, before its first item: a level resumed (the practice's `resumed`, which it
    // then forgets) goes on at its place, the item it was asking coming next with its chance to score as it
    // was, and true; a level started anew counts from no item, and false.
    bool beginLevel();
    // The next item of `items`: counted in the level and in its category, with a new chance to score.
    // False, and nothing drawn, once the level is over; false, and the level over, when the source has no
    // item left (a drill whose items have all been asked).
    bool present(ItemSource& items);
    // A right answer: it scores if no wrong answer came before. False, and nothing changes, when the turn
    // takes no answer.
    bool acceptRight(std::string_view learnerGave);
    // A wrong answer: the item no longer scores, and is missed. False, and nothing changes, when the turn
    // takes no answer.
    bool acceptWrong(std::string_view learnerGave);
    // The learner was shown the answer: the item no longer scores and is missed, with nothing given; that
    // costs nothing else.
    void forfeit() { miss({}); }
    void endLevel() { levelOver = true; }
    bool takesAnswers() const { return !answered && !levelOver; }
    // The level as it stands on `scene`, to be resumed: the practice's settings and counts, the item asked,
    // and what the caller gives.
    SavedLevel saved(std::string scene, const ItemSource& items, int32_t livesLeft, double seconds) const;
    // Keeps the level in `store` while it goes on (`saved`), and forgets it once it is over.
    void keepIn(PreferenceStore& store, std::string scene, const ItemSource& items, int32_t livesLeft,
                double seconds) const;
    static void forgetIn(PreferenceStore& store);

  private:
    // The item no longer scores. The first time, it joins the level's missed items with what the learner
    // gave; the error item, which no category counts, is no item to practise.
    void miss(std::string_view learnerGave);
    // The item's answer in the history of days, on the day the history is kept for.
    void recordInHistory(bool rightFirstTry) const;

    Practice* practice_;
    std::optional<bool> resumedScoring_;  // of the item a resumed level was asking
};

}  // namespace numerale
