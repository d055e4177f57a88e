#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/Practice.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "shell/NoCategoryNotice.h"
#include "shell/ShellScreens.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class SceneFlow : public ShellTest {
  protected:
    std::vector<std::string> speechCalls() {
        std::vector<std::string> calls;
        for (const HeadlessTextToSpeech::Call& call : fixture.speech().calls()) calls.push_back(call.what);
        return calls;
    }
    bool shown(std::string_view name) { return fixture.engine().find(name).alive(); }
    // The answer-button control, which the writing activity has no use for.
    bool answerButtonsKept() { return fixture.object("SetUp").child("AnswerButtonsRow").alive(); }
    bool answerButtonsSliderKept() { return loader().answerButtonsSlider.get() != nullptr; }
    bool categoryShown(std::string_view key) {
        for (const CategorySwitch* found : fixture.object("Canvas").componentsInChildren<CategorySwitch>()) {
            if (found->key == key) return true;
        }
        return false;
    }
    float fadeOpacity() { return fixture.object("FadePanel").opacity(); }
    Vec3 fadeScale() { return fixture.object("FadePanel").scale(); }
    // The rows of the set-up's column as shown, top to bottom, up to the first category's.
    std::vector<std::string> settingRows() {
        std::vector<std::string> rows;
        for (const ObjectRef& row : fixture.object("SetUp").children()) {
            if (row.name() == "NumereRow") break;
            if (row.activeSelf()) rows.push_back(row.name());
        }
        return rows;
    }
    // Where the first category's row is drawn, from the screen's top: the column closes up over what it
    // does not show.
    float categoriesTop() { return fixture.engine().find("NumereRow").screenRect().y; }
};

struct ActivityCase {
    const char* activity;
    const char* control;
    std::vector<std::string> settings;  // the rows of settings it has
    bool writtenLayout;                 // no answer-button control, no ordinals

    friend std::ostream& operator<<(std::ostream& out, const ActivityCase& c) { return out << c.activity; }
};

class SetUpScreenForActivity : public SceneFlow, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(SetUpScreenForActivity, OpensWithTheActivityRecordedNumbersAloneAndItsLayout) {
    const ActivityCase& c = GetParam();
    open(AppScreens::kFirst);
    practice.scores.add("Romane", CategoryScore(2, 3));

    fixture.click(c.control);
    EXPECT_EQ(practice.activityScreen, c.activity) << "recorded before the cover is complete";
    EXPECT_EQ(fadeScale(), ScreenLoader::kCoveringScale);
    fixture.advance(0.25);
    EXPECT_EQ(screen(), AppScreens::kFirst);
    EXPECT_GT(fadeOpacity(), 0.8f);
    fixture.advance(0.1);
    ASSERT_EQ(screen(), "MainMenu");

    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 0);
    EXPECT_EQ(practice.scores.find("Numere")->presented, 0);
    EXPECT_EQ(settingRows(), c.settings);
    fixture.step();
    EXPECT_NEAR(categoriesTop(), 60 + 50 * static_cast<float>(c.settings.size()), 0.01f) << "closed up";
    EXPECT_EQ(answerButtonsKept(), !c.writtenLayout);
    EXPECT_EQ(answerButtonsSliderKept(), !c.writtenLayout);
    EXPECT_EQ(categoryShown("Ordinale"), !c.writtenLayout);
    EXPECT_TRUE(categoryShown("Romane"));

    // Entering the set-up screen neither logs a load nor silences the voice.
    EXPECT_EQ(linesReading("Pressed Load"), 0);
    EXPECT_TRUE(speechCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Activities, SetUpScreenForActivity,
    ::testing::Values(ActivityCase{"intelege",
                                   "Intelege",
                                   {"ModeRow", "ExercisesRow", "AnswerButtonsRow", "LivesRow"},
                                   false},
                      ActivityCase{"scrie", "Scrie", {"ModeRow", "ExercisesRow", "LivesRow"}, true},
                      ActivityCase{"vorbeste", "Vorbeste", {"ModeRow", "ExercisesRow"}, false}));

TEST_F(SceneFlow, LoadBackToTheSetUpScreenKeepsTheActivityAndClearsTheScores) {
    open(AppScreens::kFirst);
    clickAndSettle("Vorbeste");
    clickAndSettle("Start");
    ASSERT_EQ(screen(), "vorbeste");
    practice.scores.clear();
    practice.scores.add("Numere", CategoryScore(3, 4));
    practice.scores.add("Ore", CategoryScore(1, 2));
    practice.scores.add("Bani", CategoryScore(0, 1));

    fixture.click("Back");
    EXPECT_EQ(linesReading("Pressed Load"), 1);
    EXPECT_THAT(speechCalls(), ElementsAre("stop"));
    EXPECT_EQ(practice.scores.count(), 3) << "the scores stay until the set-up screen opens";
    fixture.advance(kTransitionSeconds);

    ASSERT_EQ(screen(), "MainMenu");
    EXPECT_EQ(practice.activityScreen, "vorbeste");
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere"));
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 0);
    EXPECT_EQ(practice.scores.find("Numere")->presented, 0);
    EXPECT_EQ(settingRows(), (std::vector<std::string>{"ModeRow", "ExercisesRow"}));
}

TEST_F(SceneFlow, OtherScreensAndRestartsLeaveTheScoresAlone) {
    open("intelege");
    practice.scores.add("Numere", CategoryScore(3, 4));
    practice.scores.add("Ore", CategoryScore(1, 2));

    clickAndSettle("Next");
    ASSERT_EQ(screen(), "Despre");
    fixture.engine().loadScreen(
        fixture.engine().currentScreenIndex());  // a restart that does not cover the screen first
    EXPECT_EQ(fadeScale(), ScreenLoader::kUncoveringScale);
    fixture.advance(kTransitionSeconds);
    EXPECT_EQ(fadeScale(), (Vec3{0, 0, 0}));

    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Ore"));
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 3);
    EXPECT_EQ(practice.scores.find("Ore")->presented, 2);
}

TEST_F(SceneFlow, ANewScreenIsUncoveredInAnimTimeThenThePanelShrinksAway) {
    fixture.engine().loadScreen(AppScreens::kFirst);
    EXPECT_EQ(fadeScale(), ScreenLoader::kUncoveringScale);
    EXPECT_EQ(fadeOpacity(), 1.0f);

    fixture.advance(0.15);
    EXPECT_NEAR(fadeOpacity(), 0.5f, 0.06f) << "linear";
    fixture.advance(0.13);
    EXPECT_GT(fadeOpacity(), 0.0f);
    EXPECT_EQ(fadeScale(), ScreenLoader::kUncoveringScale);
    fixture.advance(0.02 + EngineFixture::kFrame);
    EXPECT_EQ(fadeOpacity(), 0.0f);
    fixture.advance(0.05);
    EXPECT_GT(fadeScale().x, 0.0f);
    EXPECT_LT(fadeScale().x, 1.25f);
    fixture.advance(0.05 + 2 * EngineFixture::kFrame);
    EXPECT_EQ(fadeScale(), (Vec3{0, 0, 0}));
}

class FadePanelTouches : public SceneFlow, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        registerShellScreens(fixture.engine(), practice, ShellScreenOptions{GetParam()});
    }
    bool romaneSelected() { return category("Romane").object().getComponent<Toggle>()->isOn(); }
};

TEST_P(FadePanelTouches, NothingUnderThePanelTakesATouchUntilItHasShrunk) {
    fixture.engine().loadScreen("MainMenu");
    fixture.step();
    fixture.click(category("Romane").object());
    EXPECT_FALSE(romaneSelected()) << "while the screen is being uncovered";
    fixture.advance(kTransitionSeconds);
    fixture.click(category("Romane").object());
    EXPECT_TRUE(romaneSelected()) << "once the panel has shrunk";
    fixture.advance(kTransitionSeconds);

    // While the screen is covered for the level, the choice cannot be undone.
    fixture.click("Start");
    fixture.click(category("Numere").object());
    fixture.click(category("Romane").object());
    fixture.click("Start");
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Romane"));
    fixture.advance(kTransitionSeconds);
    EXPECT_EQ(screen(), "intelege");
    EXPECT_THAT(categoryKeys(), ElementsAre("Numere", "Romane"));
}

INSTANTIATE_TEST_SUITE_P(WhateverThePanelsLook, FadePanelTouches, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& look) {
                             return look.param ? "ImageBlocks" : "ImageLetsThrough";
                         });

TEST_F(SceneFlow, ALoadAskedForWhileThePanelShrinksKeepsTheScreenCovered) {
    fixture.engine().loadScreen("intelege");
    while (fadeOpacity() > 0.0f) fixture.step();
    fixture.step();
    ASSERT_GT(fadeScale().x, 0.0f);
    ASSERT_LT(fadeScale().x, 1.25f);

    loader().load("Despre");
    fixture.advance(0.2);
    EXPECT_EQ(fadeScale(), ScreenLoader::kCoveringScale);
    fixture.click("Back");
    EXPECT_EQ(linesReading("Pressed Load"), 1) << "the covered screen takes no touch";
    fixture.advance(0.2);
    EXPECT_EQ(screen(), "Despre");
}

struct SliderCase {
    float answerButtons;
    float lives;
    int32_t levelAnswerButtons;
    int32_t levelLives;

    friend std::ostream& operator<<(std::ostream& out, const SliderCase& c) {
        return out << "sliders " << c.answerButtons << " and " << c.lives;
    }
};

class StartingALevel : public SceneFlow, public ::testing::WithParamInterface<SliderCase> {};

// The sliders here are wider than the set-up screen's and take any value, to show what reaches the level.
TEST_P(StartingALevel, CopiesTheSlidersTruncatedWithinTheirRangesThenLoadsTheActivity) {
    const SliderCase& c = GetParam();
    open("MainMenu");
    for (Slider* slider : {loader().answerButtonsSlider.get(), loader().livesSlider.get()}) {
        slider->setWholeNumbers(false);
        slider->setRange(-5, 20);
    }
    loader().answerButtonsSlider->setValue(c.answerButtons);
    loader().livesSlider->setValue(c.lives);

    loader().startLevel();
    EXPECT_EQ(practice.answerButtons, c.levelAnswerButtons);
    EXPECT_EQ(practice.lives, c.levelLives);
    fixture.advance(0.28);
    EXPECT_EQ(screen(), "MainMenu");
    fixture.advance(0.02 + EngineFixture::kFrame);
    EXPECT_EQ(screen(), "intelege");
}

INSTANTIATE_TEST_SUITE_P(SliderValues, StartingALevel,
                         ::testing::Values(SliderCase{4.0f, 3.0f, 4, 3},     //
                                           SliderCase{3.9f, 2.99f, 3, 2},    // toward zero
                                           SliderCase{8.99f, 10.5f, 8, 10},  // the highest
                                           SliderCase{9.0f, 11.0f, 8, 10},   // beyond: the highest
                                           SliderCase{1.99f, 0.99f, 2, 1},   // a level that a loss can end
                                           SliderCase{-5.0f, -0.5f, 2, 1}));

TEST_F(SceneFlow, TheWrittenActivityStartsWithTheButtonCountItHadAndTheLivesOfTheSlider) {
    open(AppScreens::kFirst);
    clickAndSettle("Scrie");
    ASSERT_FALSE(answerButtonsSliderKept());
    practice.answerButtons = 7;
    loader().livesSlider->setValue(3);

    clickAndSettle("Start");
    EXPECT_EQ(screen(), "scrie");
    EXPECT_EQ(practice.answerButtons, 7);
    EXPECT_EQ(practice.lives, 3);
}

TEST_F(SceneFlow, TheActivityToLoadIsReadWhenTheCoverIsComplete) {
    open("MainMenu");
    loader().startLevel();
    fixture.advance(0.1);
    practice.activityScreen = "vorbeste";
    fixture.advance(kTransitionSeconds);
    EXPECT_EQ(screen(), "vorbeste");
}

TEST_F(SceneFlow, StartingWithNoCategoryShowsTheNoticeAndLoadsNothing) {
    open("MainMenu");
    practice.answerButtons = 7;
    practice.lives = 9;
    clickAndSettle(category("Numere").object());
    ASSERT_EQ(practice.scores.count(), 0);

    fixture.click("Start");
    const ObjectRef problem = fixture.object("Notice");
    EXPECT_EQ(fadeScale(), (Vec3{0, 0, 0})) << "nothing is covered";
    expectScaleTween(problem, {0, 0, 0}, {1, 1, 1}, ScreenLoader::kNoticeGrowSeconds, Ease::InBounce);
    EXPECT_EQ(fixture.text("NoticeText"), "Trebuie să selectezi cel puțin o categorie.");
    EXPECT_EQ(captionOf("NoticeClose"), "Am înțeles");
    fixture.advance(1.0);
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_EQ(practice.answerButtons, 7);
    EXPECT_EQ(practice.lives, 9);

    fixture.click("NoticeClose");
    expectScaleTween(problem, {1, 1, 1}, {0, 0, 0}, NoCategoryNotice::kCloseSeconds, Ease::OutBounce);
    EXPECT_FALSE(problem.activeSelf());

    // Closed, the notice lets the learner try again.
    clickAndSettle(category("Numere").object());
    clickAndSettle("Start");
    EXPECT_EQ(screen(), "intelege");
    EXPECT_EQ(practice.lives, 5);
}

TEST_F(SceneFlow, TheActivityChoiceCaptionsCarryTheirDiacritics) {
    open(AppScreens::kFirst);
    EXPECT_EQ(captionOf("Vorbeste"), "Vorbe\u0219te");
    EXPECT_EQ(captionOf("Intelege"), "\u00CEn\u021Belege");
}

}  // namespace
}  // namespace numerale
