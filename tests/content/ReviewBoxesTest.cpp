/*
 * Follows missed exercise items through three boxes with waits of 1, 3 and 7 days, and checks
 * which come due, in what order and with what text. A miss puts an item in the first box, a right
 * answer moves it up only once it is due, and passing the third box takes it out. Days are plain
 * numbers handed in with the calls, so the tests run through weeks without a clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ReviewBoxes.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const ExerciseItem kTwentyOne{"21", "Douăzeci și unu", "21"};

// The category goes in front because the written form alone does not identify an item: 12 can be
// held for Numere and for Ordinale at once.
std::vector<std::string> writtenForms(const std::vector<ReviewItem>& items) {
    std::vector<std::string> forms;
    for (const ReviewItem& kept : items) forms.push_back(kept.category + " " + kept.item.written);
    return forms;
}

TEST(ReviewBoxes, AnItemMovesUpWhenRightOnceDueAndBackToTheFirstBoxWhenWrong) {
    struct Step {
        int32_t day;
        bool rightFirstTry;
        int32_t box;  // 0 once out of the boxes
        int32_t dueDay;
    };
    // One store lives through all the steps, so a step starts from the box and due day the one
    // before it left. A right answer before the due day changes nothing, as on day 12, but a miss
    // counts at once: on day 26 the item falls from the third box to the first, though it was due
    // on 27.
    ReviewBoxes boxes;
    for (const Step& step : std::vector<Step>{
             {10, true, 0, 0},    // right and in no box: stays out
             {10, false, 1, 11},  // missed: the first box, due the next day
             {10, true, 1, 11},   // right again the same day: not due yet, it waits
             {11, true, 2, 14},   // due: the second box, 3 days on
             {12, true, 2, 14},   //
             {14, false, 1, 15},  // missed in the second box: back to the first
             {15, true, 2, 18},   //
             {20, true, 3, 27},   // answered late: the third box, 7 days from the answer
             {26, false, 1, 27},  //
             {27, true, 2, 30},   //
             {30, true, 3, 37},   //
             {37, true, 0, 0},    // passed in the third box: out
             {38, true, 0, 0},    //
             {40, false, 1, 41},  // missed again: in again
         }) {
        boxes.record("Numere", kTwentyOne, step.rightFirstTry, step.day);
        if (step.box == 0) {
            EXPECT_THAT(boxes.items(), IsEmpty()) << "day " << step.day;
            // With no item held there is no due day to check, and items()[0] would read past the
            // end.
            continue;
        }
        // Ends the test here on a wrong count, since the next lines index the first item.
        ASSERT_EQ(boxes.items().size(), 1u) << "day " << step.day;
        EXPECT_EQ(boxes.items()[0].box, step.box) << "day " << step.day;
        EXPECT_EQ(boxes.items()[0].dueDay, step.dueDay) << "day " << step.day;
        // Together with the next check this fixes the boundary: not due the day before, due on the
        // day itself.
        EXPECT_EQ(boxes.dueCount(step.dueDay - 1), 0) << "day " << step.day;
        EXPECT_EQ(boxes.dueCount(step.dueDay), 1) << "day " << step.day;
    }
}

TEST(ReviewBoxes, TheItemsDueComeEarliestDueFirstThenInTheOrderFirstMissed) {
    ReviewBoxes boxes;
    struct Answer {
        std::string_view category;
        std::string written;
        bool rightFirstTry;
        int32_t day;
    };
    for (const Answer& answer : std::vector<Answer>{
             {"Ore", "10:09", false, 1},      // due on 2
             {"Numere", "12", false, 1},      // due on 2, then on 5
             {"Ordinale", "12", false, 2},    // the same written form in another category: another item
             {"Bani", "3,50 lei", false, 2},  // due on 3
             {"Numere", "12", true, 2},       // the second box, due on 5
             {"Numere", "7", false, 3},       // due on 4
         }) {
        boxes.record(answer.category, {answer.written, "", ""}, answer.rightFirstTry, answer.day);
    }
    EXPECT_THAT(writtenForms(boxes.dueOn(1)), IsEmpty());
    EXPECT_THAT(writtenForms(boxes.dueOn(2)), ElementsAre("Ore 10:09"));
    // Overdue items stay listed, so Ore, due on 2, still leads on day 4. Ordinale and Bani are
    // both due on 3 and keep the order in which they were missed.
    EXPECT_THAT(writtenForms(boxes.dueOn(4)),
                ElementsAre("Ore 10:09", "Ordinale 12", "Bani 3,50 lei", "Numere 7"));
    // Numere 12 was missed second but comes last, as its right answer on day 2 moved it to day 5.
    EXPECT_THAT(writtenForms(boxes.dueOn(9)),
                ElementsAre("Ore 10:09", "Ordinale 12", "Bani 3,50 lei", "Numere 7", "Numere 12"));
    EXPECT_EQ(boxes.dueCount(4), 4);
    EXPECT_EQ(boxes.dueCount(9), 5);
}

TEST(ReviewBoxes, KeepsTheItemsWordsAsLastGivenToAskItAgain) {
    ReviewBoxes boxes;
    boxes.record("Ore", {"10:30", "Zece și jumătate", "10:30"}, false, 5);
    // The same category and written form make this the same item: the count stays 1, and the later
    // words and spoken text replace the first ones.
    boxes.record("Ore", {"10:30", "Zece și treizeci de minute", "10 și 30"}, false, 5);
    ASSERT_EQ(boxes.dueOn(6).size(), 1u);
    EXPECT_EQ(boxes.dueOn(6)[0].item.words, "Zece și treizeci de minute");
    EXPECT_EQ(boxes.dueOn(6)[0].item.spoken, "10 și 30");
}

TEST(ReviewBoxes, RestoresOnlyItemsThatCouldHaveBeenRecorded) {
    struct Case {
        ReviewItem item;
        std::string problem;  // empty when restored
    };
    ReviewBoxes boxes;
    // The cases share one store. The second 21 is refused although its box differs from the first.
    // The refused 22s must leave nothing behind, or the last 22 would be turned away as a
    // duplicate. The final case uses 23, a form not yet held, so only the day past the limit can
    // be the reason.
    for (const Case& c : std::vector<Case>{
             {{"Numere", {"21", "Douăzeci și unu", "21"}, 2, 30}, ""},
             {{"Numere", {"21", "Douăzeci și unu", "21"}, 1, 30}, "in the boxes already"},
             {{"Zile", {"21", "", ""}, 1, 30}, "an unknown category"},
             {{"Numere", {"", "", ""}, 1, 30}, "no written form"},
             {{"Numere", {"22", "Dou\xc4", ""}, 1, 30}, "a text not in UTF-8"},
             {{"Numere", {"22", "", ""}, 0, 30}, "no box is numbered 0"},
             {{"Numere", {"22", "", ""}, 4, 30}, "no box is numbered 4"},
             {{"Numere", {"22", "", ""}, 1, -1}, "outside the calendar"},
             {{"Numere", {"22", "", ""}, 3, ReviewBoxes::kLastDueDay}, ""},
             {{"Numere", {"23", "", ""}, 3, ReviewBoxes::kLastDueDay + 1}, "outside the calendar"},
         }) {
        const std::optional<std::string> problem = boxes.restore(c.item);
        if (c.problem.empty()) {
            EXPECT_EQ(problem, std::nullopt) << c.item.item.written;
        } else {
            // The fallback text matches none of the expected problems, so an item restored by
            // mistake fails here instead of an empty optional being read.
            EXPECT_THAT(problem.value_or("restored"), HasSubstr(c.problem));
        }
    }
    EXPECT_THAT(writtenForms(boxes.items()), ElementsAre("Numere 21", "Numere 22"));
}

}  // namespace
}  // namespace numerale
