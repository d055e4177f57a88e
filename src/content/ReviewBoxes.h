#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/CalendarDay.h"
#include "content/ExerciseItem.h"

namespace numerale {

// A missed item waiting to be asked again.
struct ReviewItem {
    std::string category;  // with the item's written form, what names the item
    ExerciseItem item;
    int32_t box = 1;     // 1 to ReviewBoxes::kBoxes
    int32_t dueDay = 0;  // the first day it is asked again
};

// The boxes of spaced review that missed items go through: a missed item enters the first box, and each box
// asks it again after more days than the one before, until the learner knows it.
class ReviewBoxes {
  public:
    static constexpr int32_t kBoxes = 3;
    // The days from entering each box until its item is due.
    static constexpr std::array<int32_t, kBoxes> kDaysUntilDue = {1, 3, 7};
    static constexpr int32_t kLastDueDay = CalendarDay::kLast + kDaysUntilDue.back();

    // An answer to `item` (one the boxes can keep) of `category` on `today` (in CalendarDay's range). Unless
    // right at the first try, it puts the item in the first box, due the next day, whichever box it was in.
    // Right at the first try, on or after the day it is due, it moves the item to the next box, or out of the
    // boxes from the last one; before that day it changes nothing, so that an item answered again on the day
    // it was missed still waits its days. An item in no box that is answered right stays out. The item's
    // words are kept as last given, in today's forms (Categories::inTodaysForms).
    void record(std::string_view category, const ExerciseItem& item, bool rightFirstTry, int32_t today);

    // Takes in the items of `other`, a history kept on another device: an item both hold stands as the one
    // due later (the one answered last), and the others join after this one's, in their order.
    void takeIn(const ReviewBoxes& other);

    // The items due on `day` (those due before it too), the earliest due first, then in the order they were
    // first missed.
    std::vector<ReviewItem> dueOn(int32_t day) const;
    int32_t dueCount(int32_t day) const;
    // In the order they were first missed.
    const std::vector<ReviewItem>& items() const { return items_; }

    // Whether the boxes can keep `item`: it has a written form, and all its texts are UTF-8.
    static bool canKeep(const ExerciseItem& item);

    // An item read back from the stored form, in today's forms, placed after those read before it; refused,
    // saying why, when it could not have been recorded: an unknown category, an item the boxes cannot keep,
    // a box or a day outside the range, or an item already in a box. An item in an older form that is in a
    // box already in today's is left out: the one kept stays.
    std::optional<std::string> restore(ReviewItem item);

  private:
    // What names an item among all kept: its category and written form.
    static std::string nameOf(std::string_view category, std::string_view written);
    ReviewItem* find(std::string_view category, std::string_view written);

    std::vector<ReviewItem> items_;
    // The names of `items_`, so that an item in no box (most answered) is known to be so without a search.
    std::set<std::string> names_;
};

}  // namespace numerale
