#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "activities/UnderstandingActivity.h"
#include "activities/WritingActivity.h"
#include "content/Practice.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "progress/LivesController.h"
#include "screens/AppScreens.h"
#include "screens/Theme.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real screens, played headless as a learner would: by tapping what is drawn.
class AppScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture.engine().setScreenSize(Theme::kStage);
        AppScreens::registerAll(fixture.engine(), practice);
        fixture.engine().loadScreen(AppScreens::kFirst);
        settle();
    }
    Practice practice;

    // Long enough for any cover, uncover or panel tween to end.
    void settle() { fixture.advance(1.0); }
    void tap(std::string_view name) {
        fixture.click(name);
        settle();
    }
    void tap(const ObjectRef& object) {
        fixture.click(object);
        settle();
    }
    std::string screen() { return fixture.engine().currentScreenName(); }
    // Each screen the app registers loaded in turn (with a category chosen) and settled, then `check`ed.
    template <typename Check>
    void onEveryScreen(Check check) {
        for (int32_t screen = 0; screen < fixture.engine().screenCount(); ++screen) {
            SCOPED_TRACE(fixture.engine().screenName(screen));
            practice.scores.add("Numere", CategoryScore(0, 0));
            fixture.engine().loadScreen(screen);
            settle();
            check();
        }
    }
    // From the first screen into the set-up of `activity`, then into the level with `categories`.
    void startLevel(std::string_view activityCard, std::initializer_list<const char*> categories,
                    int32_t lives = 5) {
        tap(activityCard);
        ASSERT_EQ(screen(), "MainMenu");
        for (const char* category : categories) tap(category);
        if (const ObjectRef row = fixture.engine().find("LivesRow")) {
            row.child("Slider").getComponent<Slider>()->setValue(static_cast<float>(lives));
        }
        tap("Start");
    }
    std::vector<std::string> summaryRows() {
        std::vector<std::string> rows;
        for (const ObjectRef& row : fixture.object("Rows").children()) {
            rows.push_back(row.child("RowTitle").getComponent<Label>()->text);
        }
        return rows;
    }

    EngineFixture fixture{5};
};

TEST_F(AppScreensTest, EveryScreenOpensUncoveredWithoutAnErrorLine) {
    onEveryScreen([&] {
        EXPECT_EQ(fixture.scale("FadePanel"), (Vec3{0, 0, 0}));
        EXPECT_EQ(fixture.engine().log().errorCount(), 0u) << fixture.engine().log().errorLines().front();
    });
}

// The page sets up each whole size of the font ahead, in its idle time; a size between two would cost it the
// set-up in the frame that first shows or measures the text.
TEST_F(AppScreensTest, EveryTextOfEveryScreenIsInAWholeFontSize) {
    onEveryScreen([&] {
        for (const SnapshotNode& node : fixture.engine().snapshot().nodes) {
            if (node.hasText) {
                EXPECT_EQ(node.fontSize, std::round(node.fontSize)) << node.name;
            }
        }
    });
}

TEST_F(AppScreensTest, ALevelOfUnderstandingEndsWithItsSummaryAndChart) {
    startLevel("Intelege", {"Ore"}, 3);
    ASSERT_EQ(screen(), "intelege");
    EXPECT_EQ(practice.activityScreen, "intelege");
    const UnderstandingActivity& manager =
        *fixture.object("UnderstandingActivity").getComponent<UnderstandingActivity>();
    EXPECT_EQ(manager.buttons.size(), 5u);
    for (int right = 0; right < 3; ++right) tap(manager.buttons[static_cast<size_t>(manager.rightButton)]);
    // Three wrong picks in the same turn, each on a button not picked yet.
    for (size_t wrong = 0, picked = 0; picked < 3; ++wrong) {
        const ObjectRef& button = manager.buttons.at(wrong);
        if (button == manager.buttons[static_cast<size_t>(manager.rightButton)]) continue;
        tap(button);
        ++picked;
    }
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{1.25f, 1.25f, 1}));
    const CategoryScore numere = *practice.scores.find("Numere");
    const CategoryScore ore = *practice.scores.find("Ore");
    EXPECT_EQ(numere.rightFirstTry + ore.rightFirstTry, 3);
    EXPECT_EQ(numere.presented + ore.presented, practice.itemsPresented);
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: " + std::to_string(practice.itemsPresented));

    tap("OpenChart");
    EXPECT_TRUE(fixture.engine().log().contains("END GRAPH VALUES"));
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

TEST_F(AppScreensTest, ALevelOfWritingIsTypedOnTheKeyboard) {
    startLevel("Scrie", {});
    ASSERT_EQ(screen(), "scrie");
    WritingActivity& manager = *fixture.object("WritingActivity").getComponent<WritingActivity>();
    for (const char c : manager.turn.item.written) tap("Key " + std::string(1, c));
    EXPECT_EQ(fixture.text("Typed"), manager.turn.item.written);
    tap("Check");
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 1);
    EXPECT_EQ(fixture.text("Typed"), "");
}

TEST_F(AppScreensTest, WritingOffersNoAnswerButtonsNorOrdinals) {
    tap("Scrie");
    EXPECT_FALSE(fixture.engine().find("AnswerButtonsRow"));
    EXPECT_FALSE(fixture.engine().find("Ordinale"));
    EXPECT_TRUE(fixture.engine().find("Romane"));
}

TEST_F(AppScreensTest, ALevelOfSpeakingHearsTheHostAndEndsWithItsSummary) {
    fixture.device().grant("android.permission.RECORD_AUDIO");
    startLevel("Vorbeste", {});
    ASSERT_EQ(screen(), "vorbeste");
    SpeakingActivity& bridge = *fixture.object("SpeakingActivity").getComponent<SpeakingActivity>();
    fixture.press("SpeechButton");
    fixture.release("SpeechButton");
    fixture.engine().deliverHostMessage("SpeakingActivity", "OnResult", "nimic~" + bridge.turn.item.spoken);
    fixture.advance(3.0);
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 1);
    EXPECT_EQ(practice.itemsPresented, 2);
    tap("Finish");
    EXPECT_THAT(summaryRows(), ElementsAre("Numere: 1/2"));
    EXPECT_EQ(fixture.engine().log().errorCount(), 0u);
}

TEST_F(AppScreensTest, EachSetUpShowsTheSettingsOfItsActivity) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> settings = {
        {"Intelege", {"ModeRow", "ExercisesRow", "AnswerButtonsRow", "LivesRow"}},
        {"Scrie", {"ModeRow", "ExercisesRow", "LivesRow"}},
        {"Vorbeste", {"ModeRow", "ExercisesRow"}},
    };
    for (const auto& [activity, rows] : settings) {
        tap(activity);
        for (const char* row : {"ModeRow", "ExercisesRow", "AnswerButtonsRow", "LivesRow"}) {
            const bool has = std::find(rows.begin(), rows.end(), std::string_view(row)) != rows.end();
            EXPECT_EQ(static_cast<bool>(fixture.engine().find(row)), has) << activity << " " << row;
        }
        EXPECT_TRUE(fixture.engine().find("Start")) << activity;
        tap("Back");
    }
}

TEST_F(AppScreensTest, StartingWithNoCategoryShowsTheNoticeAndStaysOnTheSetUp) {
    tap("Intelege");
    tap("Numere");  // the only category, switched off
    tap("Start");
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_EQ(fixture.text("NoticeText"), "Trebuie să selectezi cel puțin o categorie.");
    tap("NoticeClose");
    EXPECT_FALSE(fixture.engine().find("Notice"));
}

TEST_F(AppScreensTest, TheVolumeSavedInTheSettingsIsWhatTheMusicPlaysAt) {
    tap("Settings");
    Slider& volume = *fixture.object("Volume").getComponent<Slider>();
    volume.setValue(0.25f);
    tap("Save");
    EXPECT_EQ(fixture.preferenceStore().raw("volume"), "0.25");
    EXPECT_EQ(fixture.object("Music").getComponent<AudioSource>()->volume(), 0.25f);
}

// The sounds have a volume of their own: the clicks and, in every activity, right and wrong; at 0, with the
// music's at 0 too, the app makes no sound (the voice is the device's).
TEST_F(AppScreensTest, TheSoundsVolumeSavedIsWhatTheClicksAndTheFeedbackPlayAt) {
    tap("Settings");
    EXPECT_EQ(fixture.object("SoundsVolume").getComponent<Slider>()->spell(Languages::romanian(), 0.3f),
              "30 %");
    fixture.object("SoundsVolume").getComponent<Slider>()->setValue(0.0f);
    fixture.object("Volume").getComponent<Slider>()->setValue(0.0f);
    tap("Save");
    EXPECT_EQ(fixture.preferenceStore().raw("soundsVolume"), "0");
    EXPECT_EQ(fixture.engine().find("SFX").getComponent<AudioSource>()->volume(), 0.0f);
    EXPECT_EQ(fixture.object("Music").getComponent<AudioSource>()->volume(), 0.0f);
    // Each activity's card, and the object that plays its right and wrong.
    for (const auto& [card, player] :
         std::vector<std::pair<const char*, const char*>>{{"Intelege", "UnderstandingActivity"},
                                                          {"Scrie", "WritingActivity"},
                                                          {"Vorbeste", "SpeakingActivity"}}) {
        tap(card);
        tap("Start");
        EXPECT_EQ(fixture.engine().find(player).getComponent<AudioSource>()->volume(), 0.0f) << card;
        tap("Back");
        tap("Menu");
        tap("Back");
    }
}

}  // namespace
}  // namespace numerale
