#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {

// The answers of one category on one day.
struct CategoryTally {
    std::string category;  // a key of CategoryKeys
    int32_t answered = 0;
    int32_t rightFirstTry = 0;  // never more than `answered`
};

// A day on which the learner practised: one tally per category answered that day, in the order first
// answered.
struct PracticeDay {
    int32_t day = 0;  // as CalendarDay counts
    std::vector<CategoryTally> tallies;
};

// What a progress screen shows of one category on one day.
struct DayFigure {
    int32_t day = 0;
    int32_t answered = 0;
    int32_t rightFirstTry = 0;
    int32_t firstTryPercent = 0;  // as the summary computes it (firstTryPercentage)
};

// The latest days on which the learner practised, at most kDaysKept of them, with each category's answers.
class PracticeDays {
  public:
    static constexpr size_t kDaysKept = 14;

    // One answer in `category` (a key of CategoryKeys) on `day` (in CalendarDay's range). A day that makes
    // more than kDaysKept drops the oldest, so that an answer on a day older than all the kept ones is not
    // kept. A tally that has counted the most answers an int32_t holds counts no more.
    void record(std::string_view category, bool rightFirstTry, int32_t day);
    // A tally read back from the stored form; refused, saying why, when it could not have been recorded: an
    // unknown category, a day outside the range, no answer, more right than answered, a category twice on
    // one day, or a day more than kDaysKept.
    std::optional<std::string> restore(int32_t day, CategoryTally tally);

    // Takes in the days of `other`, a history kept on another device: where both hold a category on the same
    // day, the tally with more answers stands (the same days taken in twice count once), and of all the days
    // the latest kDaysKept stay.
    void takeIn(const PracticeDays& other);

    // The kept days with answers in `category`, oldest first.
    std::vector<DayFigure> figuresOf(std::string_view category) const;
    // Oldest first.
    const std::vector<PracticeDay>& days() const { return days_; }

  private:
    // The day's entry, made in its place when missing.
    PracticeDay& dayEntry(int32_t day);
    static CategoryTally* tallyIn(PracticeDay& entry, std::string_view category);

    std::vector<PracticeDay> days_;
};

}  // namespace numerale
