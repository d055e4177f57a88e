#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "activities/WritingActivity.h"
#include "content/Practice.h"
#include "platform/widgets/Label.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/ReviewChoice.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

constexpr int32_t kToday = HeadlessDeviceState::kDefaultToday;

class ReviewChoiceOfAnActivity : public ::testing::Test {
  protected:
    AppSession app{5};

    Practice& practice = app.practice;
};

// Ordinals cannot be written: a review of ordinals alone has nothing for the writing activity, which then
// stays closed with the reason shown, while an activity that can ask them still plays them.
TEST_F(ReviewChoiceOfAnActivity, AnActivityThatCanAskNoneOfTheDueItemsSaysSoAndStaysClosed) {
    LearningHistory stored;
    ASSERT_TRUE(stored.recordAnswer("Ordinale", {"al 5-lea", "al cincilea", "al 5-lea"}, false, kToday - 1));
    app.fixture().preferenceStore().setRaw(LearningHistory::kStoreKey, stored.serialize());
    app.open();

    app.tap("Recapitulare");
    app.tapAndSettle("Scrie");
    EXPECT_EQ(app.screen(), AppScreens::kFirst);
    EXPECT_EQ(app.fixture().text("Subtitle"),
              Languages::romanian().text(ReviewChoice::kNothingToWriteSubtitle));

    app.tapAndSettle("Intelege");
    EXPECT_EQ(app.screen(), ScreenNames::understanding)
        << "the review starts at once, without a set-up screen";
    ASSERT_EQ(practice.drill.size(), 1u);
    EXPECT_EQ(practice.drill.front().item.written, "al 5-lea");
}

// A history that an earlier version stored, its sums written "37,00 RON" and its dates "5/3/1999" with their
// words in digits, still reads: its due items are drilled in today's forms, typed as they are written now,
// and move on to their next box; what is written back holds today's forms only.
TEST_F(ReviewChoiceOfAnActivity, AHistoryStoredInTheOlderFormsStillReadsAndItsDueItemsDrill) {
    const std::string yesterday = std::to_string(kToday - 1);
    const std::string today = std::to_string(kToday);
    app.fixture().preferenceStore().setRaw(LearningHistory::kStoreKey,
                                           "numerale-history 1\n"
                                           "day\t" +
                                               yesterday +
                                               "\tBani\t3\t1\n"
                                               "day\t" +
                                               yesterday +
                                               "\tDate\t1\t0\n"
                                               "item\tBani\t1\t" +
                                               today +
                                               "\t37,00 RON\tTreizeci și șapte de lei\t37 de lei\n"
                                               "item\tDate\t1\t" +
                                               today + "\t5/3/1999\t5 martie 1999\t5 martie 1999\n");
    app.open();
    ASSERT_TRUE(app.drawn("Recapitulare"));

    app.tap("Recapitulare");
    app.tapAndSettle("Scrie");
    ASSERT_EQ(app.screen(), ScreenNames::writing);
    WritingActivity& writing = *app.engine().find("WritingActivity").getComponent<WritingActivity>();
    std::vector<std::string> asked;
    for (int item = 0; item < 2; ++item) {
        asked.push_back(writing.turn.item.written + " | " + writing.turn.item.words);
        const std::string written = writing.turn.item.written;
        const std::string typed = written.ends_with(" lei") ? written.substr(0, written.size() - 4) : written;
        for (const char c : typed) app.tap("Key " + std::string(1, c));
        if (typed != written) app.tap("Key lei");
        app.tap("Check");
        app.wait(1.0);
    }
    EXPECT_THAT(
        asked, ::testing::UnorderedElementsAre("37,00 lei | Treizeci și șapte de lei",
                                               "05.03.1999 | Cinci martie o mie nouă sute nouăzeci și nouă"));
    EXPECT_EQ(practice.history.reviews().dueCount(kToday), 0);
    for (const ReviewItem& kept : practice.history.reviews().items())
        EXPECT_EQ(kept.box, 2) << kept.item.written;

    const std::string written = app.fixture().preferenceStore().raw(LearningHistory::kStoreKey).value_or("");
    EXPECT_THAT(written, ::testing::HasSubstr("\t37,00 lei\t"));
    EXPECT_THAT(written, ::testing::HasSubstr("\t05.03.1999\t"));
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("RON")));
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr("5/3/1999")));
}

// A long review is asked in drills of at most twenty, the most overdue first, and the first screen says how
// many remain for later; once they are answered, the rest are due.
TEST_F(ReviewChoiceOfAnActivity, ALongReviewAsksTheMostOverdueTwentyAndSaysHowManyRemain) {
    LearningHistory stored;
    for (int32_t n = 0; n < 35; ++n) {
        const std::string written = std::to_string(100 + n);
        // The later numbers missed earlier: the most overdue.
        ASSERT_TRUE(stored.recordAnswer("Numere", {written, written, written}, false, kToday - 1 - n / 5));
    }
    app.fixture().preferenceStore().setRaw(LearningHistory::kStoreKey, stored.serialize());
    app.open();
    EXPECT_EQ(app.engine().find("Recapitulare").child("Caption").getComponent<Label>()->text,
              "Recapitulare (35)");
    app.tap("Recapitulare");
    EXPECT_EQ(app.fixture().text("Subtitle"), "Alege o activitate: acum 20 din 35, apoi restul de 15");
    app.tapAndSettle("Intelege");
    ASSERT_EQ(practice.drill.size(), ReviewChoice::kMostItemsADrill);
    for (const MissedItem& item : practice.drill) {
        EXPECT_GE(std::stoi(item.item.written), 115) << "one of the most overdue";
    }
}

}  // namespace
}  // namespace numerale
