// A level's turns on the real screens, played as a learner plays them: once a level has ended nothing on
// its screen can be answered, a restarted level is scored on its own, what the learner tried looks tried,
// the answer shown as a hint no longer scores, "Ascultă din nou" speaks the item being asked, every
// button clicks, however it came on the screen, and in every activity the summary lists what was missed and
// "Exersează greșelile" asks those items alone, and the next day they come back in the review.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "activities/UnderstandingActivity.h"
#include "activities/WritingActivity.h"
#include "content/Practice.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "scenario/AppSession.h"
#include "screens/Clips.h"
#include "shell/ReviewChoice.h"
#include "shell/ScreenLoader.h"
#include "shell/ScreenNames.h"
#include "support/ActivityScreen.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

class LevelTurns : public ::testing::Test {
  protected:
    void SetUp() override { app.open(); }

    // From the first screen into a level of `activityCard` with whole numbers alone, `lives` lives, the
    // presentation mode `modeSteps` steps up from the first ("Auzit") and the length at `lengthPlace` of
    // the set-up's slider (the first, 5 exercises; the last, without end).
    void enterLevel(std::string_view activityCard, int32_t lives, int32_t modeSteps = 0,
                    int32_t lengthPlace = ScreenLoader::placeOfLevelLength(kWithoutEnd)) {
        app.tapAndSettle(activityCard);
        for (int32_t step = 0; step < modeSteps; ++step)
            app.tap(app.engine().find("ModeRow").child("Mode/Raise"));
        if (const ObjectRef row = app.engine().find("LivesRow"))
            app.slide(row.child("Slider"), static_cast<float>(lives));
        app.slide(app.engine().find("ExercisesRow").child("Slider"), static_cast<float>(lengthPlace));
        app.tapAndSettle("Start");
    }
    // Answers the item asked right, in either activity of lives, and lets the next come.
    void answerRight(std::string_view activityCard) {
        if (activityCard == "Intelege") {
            app.tap(rightButton());
        } else {
            type(app.engine().find("WritingActivity").getComponent<WritingActivity>()->turn.item.written);
            app.tap("Check");
        }
        app.wait(1.0);  // "Corect!", then the next item
    }
    // Its item count is written when it is built.
    bool summaryShown() { return app.fixture().text("NrItemi") != "Exerciții: "; }
    UnderstandingActivity& buttons() {
        return *app.engine().find("UnderstandingActivity").getComponent<UnderstandingActivity>();
    }
    ObjectRef rightButton() { return buttons().buttons[static_cast<size_t>(buttons().rightButton)]; }
    ObjectRef aWrongButton() {
        for (const ObjectRef& button : buttons().buttons) {
            if (!(button == rightButton()) && button.activeInHierarchy()) return button;
        }
        return {};
    }
    CategoryScore numere() { return *practice.scores.find("Numere"); }
    std::vector<std::string> summaryRows() {
        std::vector<std::string> rows;
        for (const ObjectRef& row : app.engine().find("Rows").children())
            rows.push_back(row.child("RowTitle").getComponent<Label>()->text);
        return rows;
    }
    int clicks() {
        int count = 0;
        for (const HeadlessAudioOutput::Call& call : app.fixture().audio().calls())
            count += call.what == "play" && call.clip == Clips::kClick.name ? 1 : 0;
        return count;
    }
    // The written form the hint shows on the title.
    std::string hintedAnswer() {
        app.tap("Hint");
        app.wait(0.7);
        return app.fixture().text("Title");
    }
    void type(const std::string& text) {
        for (const char c : text) app.tap("Key " + std::string(1, c));
    }

    AppSession app{11};

    Practice& practice = app.practice;
};

TEST_F(LevelTurns, ATapWhileTheSummaryGrowsInAnswersNothing) {
    enterLevel("Intelege", 1);
    const ObjectRef right = rightButton();
    app.tap(aWrongButton());  // the only life: the summary grows in over 0.5 s
    const size_t spoken = app.fixture().speech().spoken().size();
    app.tap(right);
    app.wait(0.1);
    app.tap(right);
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(numere().presented, 1);
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_EQ(app.fixture().speech().spoken().size(), spoken) << "no new item was presented";
    app.wait(1.0);
    EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 1");
}

TEST_F(LevelTurns, ACheckWhileTheSummaryGrowsInAnswersNothing) {
    enterLevel("Scrie", 1);
    type("99");
    app.tap("Check");  // wrong, and the only life
    type("12");
    app.tap("Check");
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(numere().presented, 1);
    EXPECT_EQ(app.fixture().text("Typed"), "99") << "the keys type nothing once the level is over";
}

TEST_F(LevelTurns, ARestartedLevelIsScoredOnItsOwn) {
    enterLevel("Intelege", 1);
    answerRight("Intelege");
    app.tap(aWrongButton());
    app.wait(1.0);
    EXPECT_THAT(summaryRows(), ElementsAre("Numere: 1/2"));

    app.tap("Restart");
    app.wait(AppSession::kTransitionSeconds);
    answerRight("Intelege");
    answerRight("Intelege");
    app.tap(aWrongButton());
    app.wait(1.0);
    EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 3");
    EXPECT_THAT(summaryRows(), ElementsAre("Numere: 2/3"));
}

// Five exercises, then the summary; "Termină" or the way back end a level with the summary of what was
// played.
TEST_F(LevelTurns, ALevelOfLivesEndsAfterItsExercisesOrWhenTheLearnerEndsIt) {
    for (const char* activity : {"Intelege", "Scrie"}) {
        enterLevel(activity, 3, 0, 0);
        for (int item = 0; item < 5; ++item) {
            EXPECT_FALSE(summaryShown()) << activity << " item " << item;
            answerRight(activity);
        }
        EXPECT_TRUE(summaryShown()) << activity;
        EXPECT_EQ(practice.itemsPresented, 5) << activity;
        EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 5") << activity;
        EXPECT_THAT(summaryRows(), ElementsAre("Numere: 5/5")) << activity;
        app.tapAndSettle("Menu");

        for (const char* ending : {"Finish", "Back"}) {
            app.slide(app.engine().find("ExercisesRow").child("Slider"), 1);  // 10
            app.tapAndSettle("Start");
            answerRight(activity);
            app.tap(ending);
            app.wait(0.6);
            EXPECT_TRUE(summaryShown()) << activity << " " << ending;
            EXPECT_EQ(app.screen(), activity == std::string_view("Intelege") ? "intelege" : "scrie")
                << "the way back asks nothing: the summary comes";
            EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 2") << activity << " " << ending;
            EXPECT_THAT(summaryRows(), ElementsAre("Numere: 1/2")) << activity << " " << ending;
            app.tapAndSettle("Menu");
        }
        app.tapAndSettle("Back");
    }
}

TEST_F(LevelTurns, ALevelWithoutEndGoesOnPastTheLongestLength) {
    enterLevel("Intelege", 1);
    for (int item = 0; item < 60; ++item) answerRight("Intelege");
    EXPECT_FALSE(summaryShown());
    EXPECT_EQ(practice.itemsPresented, 61);
}

// To screen readers: the lives left, right and wrong announced, the summary a dialog whose way back is the
// browser's Back, and each of its panels closed with Escape.
TEST_F(LevelTurns, ScreenReadersAndTheKeyboardMeetTheLivesTheMarksAndThePanels) {
    enterLevel("Intelege", 3);
    const auto node = [this](std::string_view name) { return app.engine().snapshot().find(name); };
    ASSERT_NE(node("Lives"), nullptr);
    EXPECT_EQ(node("Lives")->accessibleRole, "img");
    EXPECT_EQ(node("Lives")->accessibleName, "Vieți: 3 din 3");
    app.tap(aWrongButton());
    EXPECT_EQ(node("Lives")->accessibleName, "Vieți: 2 din 3");
    const SnapshotNode* wrong = node("Word");
    ASSERT_NE(wrong, nullptr);
    EXPECT_EQ(wrong->text, "Greșit!");
    EXPECT_TRUE(wrong->announced);
    EXPECT_EQ(wrong->accessibleRole, "status");
    app.tap("Finish");
    app.wait(0.6);
    EXPECT_EQ(node("Stats")->accessibleRole, "dialog");
    EXPECT_EQ(node("Menu")->shortcut, "BrowserBack");
    for (const char* panel : {"OpenMistakes", "OpenChart"}) {
        app.tap(panel);
        app.wait(0.3);
        const char* close = std::string_view(panel) == "OpenChart" ? "ChartClose" : "MistakesClose";
        ASSERT_NE(node(close), nullptr) << panel;
        EXPECT_EQ(node(close)->shortcut, "Escape") << panel;
        app.tap(close);
    }
}

TEST_F(LevelTurns, ATriedWrongButtonIsDrawnTriedUntilTheNextTurn) {
    enterLevel("Intelege", 3);
    const ObjectRef wrong = aWrongButton();
    const float before = app.engine().snapshot().find(wrong.id())->opacity;
    app.tap(wrong);
    app.wait(0.1);
    EXPECT_LT(app.engine().snapshot().find(wrong.id())->opacity, before);
    answerRight("Intelege");
    EXPECT_EQ(app.engine().snapshot().find(wrong.id())->opacity, before);
}

TEST_F(LevelTurns, AnItemWhoseHintWasShownNoLongerScoresAndCostsNoLife) {
    enterLevel("Scrie", 3);
    type(hintedAnswer());
    app.tap("Check");
    app.wait(1.0);
    EXPECT_EQ(numere().presented, 2);
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_EQ(app.engine().find("Lives").childCount(), 3);
    EXPECT_EQ(app.engine().find("Lives").getComponent<LivesController>()->lastFullHeart, 2);
}

TEST_F(LevelTurns, RepeatJustAfterARightAnswerSpeaksTheItemNowAsked) {
    enterLevel("Intelege", 3, 2);  // heard and read: the title changes once its tween ends
    ASSERT_EQ(practice.mode, Mode::Both);
    answerRight("Intelege");
    const std::string announced = app.fixture().speech().spoken().back();
    app.tap("Repeat");
    EXPECT_EQ(app.fixture().speech().spoken().back(), announced);
}

TEST_F(LevelTurns, ButtonsHiddenWhenTheScreenLoadedClickLikeTheOthers) {
    app.tapAndSettle("Intelege");
    int before = clicks();
    app.tap("Romane");  // its row's arrows were hidden when the screen loaded
    app.wait(0.6);
    app.tap(app.engine().find("RomaneRow").child("Open/Difficulty/Raise"));
    EXPECT_EQ(clicks(), before + 2);

    app.tapAndSettle("Start");
    before = clicks();
    app.tap(rightButton());  // the answer buttons are copies of hidden templates
    app.tap(aWrongButton());
    EXPECT_EQ(clicks(), before + 2);
}

// Whichever layout is on, what the physical keyboard types is typed, on the layout that has it; the next
// item comes with its own layout.
TEST_F(LevelTurns, ThePhysicalKeyboardTypesOnEitherLayoutAndTheKeypadFollowsTheItem) {
    app.tapAndSettle("Scrie");
    app.tap("Romane");
    app.slide(app.engine().find("ExercisesRow").child("Slider"), 8);  // without end
    app.wait(0.6);
    app.tapAndSettle("Start");
    WritingActivity& writing = *app.engine().find("WritingActivity").getComponent<WritingActivity>();
    for (int item = 0; item < 8; ++item) {
        const bool romanItem = writing.turn.category == "Romane";
        EXPECT_EQ(app.drawn("Key V"), romanItem) << item;
        EXPECT_EQ(app.drawn("Key 7"), !romanItem) << item;
        const std::string other = romanItem ? "7" : "V";
        app.send("WritingActivity", "Type", other);
        app.frame();
        EXPECT_EQ(app.fixture().text("Typed"), other) << "typed on the other layout, now shown";
        app.tap("Erase");
        EXPECT_EQ(app.fixture().text("Typed"), "");
        for (const char c : writing.turn.item.written) app.send("WritingActivity", "Type", std::string(1, c));
        app.frame();
        app.tap("Check");
        EXPECT_TRUE(writing.turn.answered) << item;
        app.wait(1.0);
    }
    EXPECT_EQ(numere().rightFirstTry + practice.scores.find("Romane")->rightFirstTry, 8);
}

TEST_F(LevelTurns, TheRomanKeysClickLikeTheOthers) {
    app.tapAndSettle("Scrie");
    app.tap("Romane");
    app.wait(0.6);
    app.tapAndSettle("Start");
    if (!app.drawn("Key V")) app.tap("Layout");  // a number asked: its layout
    const int before = clicks();
    app.tap("Key V");
    EXPECT_EQ(clicks(), before + 1);
}

class SpeakingTurns : public LevelTurns {
  protected:
    void enterSpeaking() {
        app.tapAndSettle("Vorbeste");
        app.tapAndSettle("Start");
        app.hostCalls();
    }
    // The current item's words, as "Cuvintele" shows them.
    std::string wordsShown() {
        app.tap("ShowAnswer");
        return app.fixture().text("HintWords");
    }
    void report(std::string_view method, const std::string& text) {
        app.send("SpeakingActivity", method, text);
        app.frame();
    }
    // The learner holds the speech button and says the item's words, which the recogniser hears at once:
    // what it hears so far, then its final result.
    void sayTheItem() {
        const std::string words = wordsShown();
        app.fixture().press("SpeechButton");
        report("OnPartialResult", words);
        report("OnResult", words);
    }
    bool clipPlayed(std::string_view prefix) {
        for (const HeadlessAudioOutput::Call& call : app.fixture().audio().calls()) {
            if (call.what == "play" && call.clip.starts_with(prefix)) return true;
        }
        return false;
    }
};

TEST_F(SpeakingTurns, AFinalResultThatComesLateForAnAnsweredItemDoesNotFailTheNextOne) {
    enterSpeaking();
    const std::string first = wordsShown();
    sayTheItem();  // the success hides the held button
    app.wait(2.0);
    ASSERT_EQ(practice.itemsPresented, 2);
    app.forgetRecordings();
    report("OnResult", first + " sute");  // a late result of the first item's listening
    EXPECT_FALSE(clipPlayed("wrong"));
    EXPECT_THAT(app.hostCalls(), ::testing::IsEmpty());
    sayTheItem();
    EXPECT_EQ(numere().rightFirstTry, 2) << "the second item still scored at the first try";
}

TEST_F(SpeakingTurns, FinishingDuringASuccessPresentsNoItemBehindTheSummary) {
    enterSpeaking();
    sayTheItem();
    app.tap("Finish");
    app.wait(2.0);
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(numere().presented, 1);
    EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 1");
}

TEST_F(SpeakingTurns, AFinalResultAfterTheReleaseIsJudged) {
    enterSpeaking();
    const std::string words = wordsShown();
    app.fixture().press("SpeechButton");
    report("OnPartialResult", "hm");
    app.fixture().release("SpeechButton");
    app.wait(0.3);
    report("OnResult", words);
    EXPECT_EQ(numere().rightFirstTry, 1);
}

TEST_F(SpeakingTurns, RightAndWrongAreShownNotOnlyHeard) {
    enterSpeaking();
    app.fixture().press("SpeechButton");
    report("OnResult", "nimic");
    EXPECT_TRUE(app.drawn("WrongMark"));
    EXPECT_FALSE(app.drawn("RightMark"));
    app.wait(1.5);
    EXPECT_FALSE(app.drawn("WrongMark"));
    sayTheItem();
    EXPECT_TRUE(app.drawn("RightMark"));
}

TEST_F(SpeakingTurns, TheMicrophoneDialogPutAsideStaysAsideWhileThePermissionIsMissing) {
    app.fixture().device().revoke(AppSession::kMicrophone);
    enterSpeaking();
    ASSERT_TRUE(app.drawn("Allow"));
    app.tap("Later");
    app.wait(1.0);
    EXPECT_FALSE(app.engine().find("Canvas").child("MicrophoneDialog").activeSelf());
    EXPECT_FALSE(app.drawn("Allow"));
}

// In each activity, by the card that opens it: how a learner answers its current item, right or wrong, and
// what a wrong answer gives.
class Mistakes : public SpeakingTurns, public ::testing::WithParamInterface<const char*> {
  protected:
    struct Answering {
        std::function<const ExerciseTurn&()> turn;
        std::function<void()> right;
        std::function<std::string()> wrong;  // gives what the learner gave
    };

    Answering answering() {
        const std::string_view card = GetParam();
        if (card == "Intelege") {
            return {[this]() -> const ExerciseTurn& { return buttons().turn; },
                    [this] {
                        app.tap(rightButton());
                        app.wait(1.0);
                    },
                    [this] {
                        const ObjectRef wrong = aWrongButton();
                        std::string picked = wrong.componentsInChildren<Label>().front()->text;
                        app.tap(wrong);
                        app.wait(0.6);
                        return picked;
                    }};
        }
        if (card == "Scrie") {
            return {[this]() -> const ExerciseTurn& { return writing().turn; },
                    [this] {
                        app.hold("Erase", 0.7);  // the whole answer
                        type(writing().turn.item.written);
                        app.tap("Check");
                        app.wait(1.0);
                    },
                    [this] {
                        type("99");
                        app.tap("Check");
                        app.wait(0.6);
                        return std::string("99");
                    }};
        }
        return {[this]() -> const ExerciseTurn& { return speaking().turn; },
                [this] {
                    sayTheItem();
                    app.wait(2.0);
                },
                [this] {
                    app.fixture().press("SpeechButton");
                    report("OnResult", "nimic~altceva");
                    app.wait(2.0);
                    return std::string("nimic");
                }};
    }
    WritingActivity& writing() {
        return *app.engine().find("WritingActivity").getComponent<WritingActivity>();
    }
    SpeakingActivity& speaking() {
        return *app.engine().find("SpeakingActivity").getComponent<SpeakingActivity>();
    }
    int32_t hearts() { return app.engine().find("Lives") ? app.engine().find("Lives").childCount() : 0; }
    static std::string rowOf(const ExerciseItem& item, const std::string& given) {
        return item.written + " | " + item.words + " | Răspunsul tău: " + given;
    }
};

// Two items missed, one answered right in between: the summary lists the two, and their drill asks them
// alone, in the other order, with the same lives, then shows a summary of its own with nothing missed. Back
// on the set-up screen, the next level draws its items again.
TEST_P(Mistakes, TheSummaryListsTheMissedItemsAndTheirDrillAsksThemAloneInANewOrder) {
    const Answering answer = answering();
    enterLevel(GetParam(), 2);
    const ExerciseItem first = answer.turn().item;
    const std::string firstGiven = answer.wrong();
    answer.right();
    const ExerciseItem second = answer.turn().item;
    const std::string secondGiven = answer.wrong();
    if (!summaryShown()) app.tapAndSettle("Finish");  // speaking has no lives
    ASSERT_TRUE(summaryShown());
    EXPECT_TRUE(app.drawn("Drill"));

    app.tap("OpenMistakes");
    EXPECT_TRUE(app.drawn("MistakesTitle"));
    EXPECT_THAT(mistakesShown(app.engine()),
                ElementsAre(rowOf(first, firstGiven), rowOf(second, secondGiven)));
    app.tap("MistakesClose");
    const int32_t heartsBefore = hearts();

    app.tapAndSettle("Drill");
    EXPECT_FALSE(summaryShown());
    EXPECT_EQ(hearts(), heartsBefore);
    std::vector<std::string> asked;
    for (int item = 0; item < 3 && !summaryShown(); ++item) {
        asked.push_back(answer.turn().item.written);
        answer.right();
        app.wait(1.0);
    }
    EXPECT_THAT(asked, ElementsAre(second.written, first.written));
    ASSERT_TRUE(summaryShown());
    EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: 2");
    EXPECT_THAT(summaryRows(), ElementsAre("Numere: 2/2"));
    EXPECT_THAT(mistakesShown(app.engine()), ElementsAre("Nicio greșeală"));
    EXPECT_FALSE(app.drawn("Drill"));

    app.tapAndSettle("Menu");
    app.tapAndSettle("Start");
    for (int item = 0; item < 3; ++item) answer.right();
    EXPECT_FALSE(summaryShown()) << "a level of drawn items goes on";
}

// The items missed one day come back the next: the first screen offers their review, which the activity
// chosen then asks at once, in the order they were missed, and answered right they are due no more that day.
TEST_P(Mistakes, TheItemsMissedComeBackTheNextDayInTheReviewOfTheActivityChosen) {
    const Answering answer = answering();
    EXPECT_FALSE(app.drawn("Recapitulare")) << "nothing is due on the first day";
    enterLevel(GetParam(), 2);
    const ExerciseItem first = answer.turn().item;
    answer.wrong();
    answer.right();
    const ExerciseItem second = answer.turn().item;
    answer.wrong();
    if (!summaryShown()) app.tapAndSettle("Finish");
    ASSERT_TRUE(summaryShown());
    EXPECT_EQ(app.fixture().preferenceStore().raw(LearningHistory::kStoreKey), practice.history.serialize())
        << "written back at the level's end";
    EXPECT_EQ(practice.history.practice().days().size(), 1u);

    app.fixture().device().setToday(HeadlessDeviceState::kDefaultToday + 1);
    app.tapAndSettle("Menu");
    app.tapAndSettle("Back");
    ASSERT_TRUE(app.drawn("Recapitulare"));
    EXPECT_EQ(app.engine().find("Recapitulare").child("Caption").getComponent<Label>()->text,
              "Recapitulare (2)");
    app.tap("Recapitulare");
    EXPECT_EQ(app.fixture().text("Subtitle"), Languages::romanian().text(ReviewChoice::kChosenSubtitle));
    app.tapAndSettle(GetParam());
    EXPECT_TRUE(ScreenNames::isActivity(app.screen())) << "no set-up screen: " << app.screen();
    std::vector<std::string> asked;
    for (int item = 0; item < 3 && !summaryShown(); ++item) {
        asked.push_back(answer.turn().item.written);
        answer.right();
        app.wait(1.0);
    }
    EXPECT_THAT(asked, ElementsAre(first.written, second.written));
    ASSERT_TRUE(summaryShown());
    EXPECT_EQ(practice.history.reviews().dueCount(HeadlessDeviceState::kDefaultToday + 1), 0);

    app.tapAndSettle("Menu");
    app.tapAndSettle("Back");
    EXPECT_FALSE(app.drawn("Recapitulare")) << "none due any more today";
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, Mistakes, ::testing::Values("Intelege", "Scrie", "Vorbeste"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return param.param; });

}  // namespace
}  // namespace numerale
