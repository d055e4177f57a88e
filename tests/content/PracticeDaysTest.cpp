/*
 * Pins down how answers are tallied by day and category, how the tallies are summed up and when
 * one can be restored. Answers go in one at a time through record, while restore takes a whole
 * tally and returns a text when it refuses it. A test feeds a single store step by step, so the
 * order of calls decides which days are still held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PracticeDays.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<int32_t> dayNumbers(const PracticeDays& practice) {
    std::vector<int32_t> days;
    for (const PracticeDay& entry : practice.days()) days.push_back(entry.day);
    return days;
}

// The right answers come first: with 8 answered and 3 right, i runs from 0 to 7 and only 0, 1 and
// 2 are recorded as right.
void answer(PracticeDays& practice, std::string_view category, int32_t day, int32_t answered, int32_t right) {
    for (int32_t i = 0; i < answered; ++i) practice.record(category, i < right, day);
}

TEST(PracticeDays, KeepsTheLatestFourteenDaysPractisedOldestFirst) {
    PracticeDays practice;
    for (int32_t day : {16, 3, 9}) practice.record("Numere", true, day);
    EXPECT_THAT(dayNumbers(practice), ElementsAre(3, 9, 16));
    // Days 3, 9 and 16 are held already, so day 13 brings the count to 14; day 14 then pushes out
    // day 1 and day 15 pushes out day 2.
    for (int32_t day = 1; day <= 16; ++day) practice.record("Numere", true, day);
    const std::vector<int32_t> kept = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_THAT(dayNumbers(practice), ElementsAreArray(kept));
    // With 14 later days held, day 2 is dropped at once and leaves no figures for its category.
    practice.record("Ore", true, 2);
    EXPECT_THAT(dayNumbers(practice), ElementsAreArray(kept));
    EXPECT_THAT(practice.figuresOf("Ore"), IsEmpty());
    // Day 9 is held and takes no new place, but day 20 is new and pushes out day 3.
    practice.record("Ore", true, 9);
    practice.record("Ore", true, 20);
    EXPECT_EQ(dayNumbers(practice).front(), 4);
    EXPECT_EQ(dayNumbers(practice).back(), 20);
    EXPECT_EQ(practice.days().size(), PracticeDays::kDaysKept);
}

TEST(PracticeDays, GivesEachCategorysDaysWithTheShareRightAtTheFirstTry) {
    struct Tally {
        std::string_view category;
        int32_t day;
        int32_t answered;
        int32_t right;
        int32_t percent;  // as the level's summary rounds it
    };
    // Halves go to the even number: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    // Categories share days 5 and 9, so a mix-up between them would show.
    const std::vector<Tally> tallies = {
        {"Numere", 5, 8, 1, 12},   {"Ore", 5, 8, 3, 38},   {"Numere", 6, 3, 1, 33},
        {"Numere", 8, 3, 2, 67},   {"Ore", 9, 2, 1, 50},   {"Numere", 9, 1, 0, 0},
        {"Fractii", 9, 7, 7, 100}, {"Ore", 12, 200, 1, 0}, {"Ore", 13, 200, 199, 100},
    };
    PracticeDays practice;
    for (const Tally& tally : tallies)
        answer(practice, tally.category, tally.day, tally.answered, tally.right);
    for (std::string_view category : {"Numere", "Ore", "Fractii", "Bani"}) {
        std::vector<std::vector<int32_t>> expected;
        for (const Tally& tally : tallies) {
            if (tally.category == category)
                expected.push_back({tally.day, tally.answered, tally.right, tally.percent});
        }
        std::vector<std::vector<int32_t>> figures;
        for (const DayFigure& figure : practice.figuresOf(category)) {
            figures.push_back({figure.day, figure.answered, figure.rightFirstTry, figure.firstTryPercent});
        }
        EXPECT_EQ(figures, expected) << category;
    }
}

TEST(PracticeDays, RestoresOnlyTalliesThatCouldHaveBeenRecorded) {
    struct Case {
        int32_t day;
        CategoryTally tally;
        std::string problem;  // empty when restored
    };
    PracticeDays practice;
    std::vector<Case> cases = {
        {100, {"Numere", 4, 4}, ""},
        {100, {"Ore", 1, 0}, ""},
        {100, {"Numere", 2, 1}, "holds already"},
        {99, {"Zile", 2, 1}, "an unknown category"},
        {-1, {"Numere", 2, 1}, "outside the calendar"},
        {2'932'897, {"Numere", 2, 1}, "outside the calendar"},
        {99, {"Numere", 0, 0}, "0 right of 0 answered"},
        {99, {"Numere", 2, 3}, "3 right of 2 answered"},
        {99, {"Numere", 2, -1}, "-1 right of 2 answered"},
    };
    for (int32_t day = 101; day <= 113; ++day) cases.push_back({day, {"Bani", 1, 1}, ""});
    // Days 100 to 113 now fill the store. Unlike record, restore lets no held day give way, so a
    // new day is refused whether later or earlier, while a new category on day 113 still fits.
    cases.push_back({114, {"Bani", 1, 1}, "more than 14 days"});
    cases.push_back({50, {"Bani", 1, 1}, "more than 14 days"});
    cases.push_back({113, {"Date", 1, 1}, ""});
    for (const Case& c : cases) {
        const std::optional<std::string> problem = practice.restore(c.day, c.tally);
        if (c.problem.empty()) {
            EXPECT_EQ(problem, std::nullopt) << c.day;
        } else {
            EXPECT_THAT(problem.value_or("restored"), HasSubstr(c.problem)) << c.day;
        }
    }
    EXPECT_EQ(practice.days().size(), 14u);
    // Still the 4 of the first case: the refused tally neither replaced it nor was added to it.
    EXPECT_EQ(practice.figuresOf("Numere").at(0).answered, 4);
}

}  // namespace
}  // namespace numerale
