#include <gtest/gtest.h>

#include "content/LoadingData.h"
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

}  // namespace
}  // namespace numerale
