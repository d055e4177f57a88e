#include <gtest/gtest.h>

#include <string>

#include "content/LoadingData.h"
#include "platform/widgets/Label.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/ReviewChoice.h"
#include "shell/SceneNames.h"

namespace numerale {
namespace {

constexpr int32_t kToday = HeadlessDeviceState::kDefaultToday;

class ReviewChoiceOfAnActivity : public ::testing::Test {
  protected:
    void SetUp() override { LoadingData::resetToInitialValues(); }
    void TearDown() override { LoadingData::resetToInitialValues(); }

    AppSession app{5};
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
    EXPECT_EQ(app.fixture().text("Subtitle"), ReviewChoice::kNothingToWriteSubtitle);

    app.tapAndSettle("Intelege");
    EXPECT_EQ(app.screen(), SceneNames::intelege) << "the review starts at once, without a set-up screen";
    ASSERT_EQ(LoadingData::drill.size(), 1u);
    EXPECT_EQ(LoadingData::drill.front().item.written, "al 5-lea");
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
    ASSERT_EQ(LoadingData::drill.size(), ReviewChoice::kMostItemsADrill);
    for (const MissedItem& item : LoadingData::drill) {
        EXPECT_GE(std::stoi(item.item.written), 115) << "one of the most overdue";
    }
}

}  // namespace
}  // namespace numerale
