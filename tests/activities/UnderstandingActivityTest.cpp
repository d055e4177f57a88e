#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/ItemSource.h"
#include "activities/UnderstandingActivity.h"
#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "content/Practice.h"
#include "content/WrittenShape.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/VerticalLayout.h"
#include "screens/Clips.h"
#include "screens/ScreenKit.h"
#include "support/ActivityScreen.h"
#include "support/EngineFixture.h"
#include "support/PracticeDifficulty.h"

namespace numerale {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// An answer-button template: a button with a caption; `Tag` tells the copies of different templates apart.
ObjectRef buildAnswerTemplate(Engine& engine, const ObjectRef& parent, const char* name) {
    const ObjectRef answer = engine.createObject(name, parent);
    answer.setActive(false);
    answer.setSize({400, 90});
    answer.addComponent<Button>().onClick.bind(answer,
                                               [](ObjectRef) {});  // as the screen's click sound would
    kit::text(answer, "Caption", "", RectLayout::stretched());
    return answer;
}

// The understanding screen, as its data would build it: the generator first, so that it starts first.
void buildUnderstandingScreen(Engine& engine, Practice& practice) {
    const parts::ExerciseScreen screen = addExerciseParts(engine, practice);
    const ObjectRef canvas = screen.canvas;
    const ObjectRef answers = engine.createObject("Answers", canvas);
    answers.setLayout(RectLayout::centred({500, 1400}, {0, -200}));
    answers.addComponent<VerticalLayout>().spacing = 10;
    std::vector<ObjectRef> templates;
    for (const char* name : {"TemplateA", "TemplateB", "TemplateC"}) {
        templates.push_back(buildAnswerTemplate(engine, canvas, name));
    }

    UnderstandingActivity& buttons =
        engine.createObject("Manager", canvas).addComponent<UnderstandingActivity>(practice);
    wireExerciseParts(buttons, screen);
    buttons.buttonTemplates = templates;
    buttons.buttonContainer = answers;
}

class UnderstandingActivityTest : public ::testing::Test {
  protected:
    Practice practice;

    void select(std::initializer_list<const char*> keys) {
        for (const char* key : keys) practice.scores.add(key, CategoryScore(0, 0));
    }
    void startLevel(Mode mode, int32_t buttons = 5, int32_t lives = 5) {
        practice.mode = mode;
        practice.answerButtons = buttons;
        practice.lives = lives;
        fixture.show("intelege", [this](Engine& engine) { buildUnderstandingScreen(engine, practice); });
    }

    UnderstandingActivity& manager() {
        return *fixture.object("Manager").getComponent<UnderstandingActivity>();
    }
    const CategoryScore& score(const char* key) { return *practice.scores.find(key); }
    ObjectRef rightButton() { return manager().buttons[static_cast<size_t>(manager().rightButton)]; }
    std::vector<ObjectRef> wrongButtons() {
        std::vector<ObjectRef> wrong;
        for (const ObjectRef& button : manager().buttons) {
            if (!(button == rightButton()) && button.activeSelf()) wrong.push_back(button);
        }
        return wrong;
    }
    ObjectRef aWrongButton() { return wrongButtons().at(0); }
    static std::string labelOf(const ObjectRef& button) {
        return button.componentsInChildren<Label>(true).front()->text;
    }
    // The labels of the buttons shown in this turn, in order.
    std::vector<std::string> shownLabels() {
        std::vector<std::string> labels;
        for (const ObjectRef& button : manager().buttons) {
            if (button.activeSelf()) labels.push_back(labelOf(button));
        }
        return labels;
    }
    std::vector<std::string> spoken() { return fixture.speech().spoken(); }
    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> clips;
        for (const HeadlessAudioOutput::Call& call : fixture.audio().calls()) {
            if (call.what == "playOnce") clips.push_back(call.clip);
        }
        return clips;
    }
    std::string titleText() { return fixture.text("Title"); }
    // A right pick, then the time that "Corect!" shows, after which the next turn comes.
    void pickRight() {
        fixture.click(rightButton());
        waitForTheNextTurn();
    }
    void waitForTheNextTurn() { fixture.advance(kNextTurn, kNextTurn); }
    static constexpr float kNextTurn = ExerciseActivity::kRightMarkSeconds + 0.01f;
    int livesLeft() { return fixture.object("Lives").getComponent<LivesController>()->lastFullHeart + 1; }

    EngineFixture fixture{7};
};

TEST_F(UnderstandingActivityTest, TheFirstTurnCopiesTheTemplatesInOrderThenAtRandomAndShowsDistinctAnswers) {
    select({"Numere"});
    startLevel(Mode::Both, 5);
    const UnderstandingActivity& buttons = manager();
    ASSERT_THAT(buttons.buttons, SizeIs(5));
    EXPECT_EQ(buttons.buttons[0].name(), "TemplateA");
    EXPECT_EQ(buttons.buttons[1].name(), "TemplateB");
    EXPECT_EQ(buttons.buttons[2].name(), "TemplateC");
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons.buttons[i].parent(), fixture.object("Answers"));
        EXPECT_TRUE(buttons.buttons[i].activeSelf());
    }
    const std::vector<std::string> labels = shownLabels();
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), 5u);
    EXPECT_EQ(labelOf(rightButton()), buttons.turn.item.written);
    EXPECT_THAT(buttons.wordsInTurn, SizeIs(6));  // the item and a distractor for each button
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(score("Numere").presented, 1);
    EXPECT_EQ(titleText(), buttons.turn.item.words);
    EXPECT_THAT(fixture.logLines(), Contains(std::to_string(buttons.rightButton)));
    // Initialised before the utterance, with the locale.
    ASSERT_THAT(fixture.speech().calls(), SizeIs(2));
    EXPECT_EQ(fixture.speech().calls()[0].what, "initialise");
    EXPECT_EQ(fixture.speech().calls()[0].text, "ro-RO");
    EXPECT_THAT(spoken(), ElementsAre(buttons.turn.item.wordsAloud()));
}

struct ModeCase {
    Mode mode;
    bool textButtonShown;
    float soundButtonScale;
    bool spoken;
    float titleAfterStart;
    float titleAfterRightPick;
};

void PrintTo(const ModeCase& mode, std::ostream* os) { *os << label(mode.mode); }

class UnderstandingActivityMode : public UnderstandingActivityTest,
                                  public ::testing::WithParamInterface<ModeCase> {};

TEST_P(UnderstandingActivityMode, TheModeDecidesWhatIsSpokenAndWhatTheTitleShows) {
    const ModeCase& mode = GetParam();
    select({"Numere"});
    startLevel(mode.mode);
    fixture.advance(0.5);
    EXPECT_EQ(fixture.object("Canvas").child("ItemControls/ShowWords").activeSelf(), mode.textButtonShown);
    EXPECT_EQ(fixture.object("Repeat").scale(),
              (Vec3{mode.soundButtonScale, mode.soundButtonScale, mode.soundButtonScale == 1 ? 1.0f : 0.0f}));
    EXPECT_EQ(fixture.scale("Title").x, mode.titleAfterStart);

    fixture.click(rightButton());
    EXPECT_TRUE(manager().rightMark.activeSelf());
    EXPECT_EQ(spoken().size(), mode.spoken ? 1u : 0u) << "the next item is spoken when it comes";
    waitForTheNextTurn();
    EXPECT_FALSE(manager().rightMark.activeSelf());
    if (mode.titleAfterRightPick > 0) {
        fixture.step(5);
        EXPECT_FLOAT_EQ(rightButton().scale().x, fixture.scale("Title").x)
            << "the buttons come with the question";
    }
    fixture.advance(ExerciseActivity::kTitleSeconds);  // the title grows, with the buttons
    EXPECT_EQ(spoken().size(), mode.spoken ? 2u : 0u);
    EXPECT_EQ(fixture.scale("Title").x, mode.titleAfterRightPick);
    EXPECT_EQ(rightButton().scale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(titleText(), manager().turn.item.words) << "hidden while listening";
    EXPECT_EQ(manager().prompt->object().activeSelf(), mode.mode == Mode::Audio);
}

INSTANTIATE_TEST_SUITE_P(Modes, UnderstandingActivityMode,
                         ::testing::Values(ModeCase{Mode::Audio, true, 0.7f, true, 0.0f, 0.0f},
                                           ModeCase{Mode::Read, false, 1.0f, false, 1.0f, 1.0f},
                                           ModeCase{Mode::Both, false, 1.0f, true, 1.0f, 1.0f}));

TEST_F(UnderstandingActivityTest, ARomanNumeralsTitleSaysRomanButNoUtteranceDoes) {
    select({"Romane"});
    startLevel(Mode::Both);
    EXPECT_EQ(titleText(), manager().turn.item.words + ", cu cifre romane");
    EXPECT_THAT(spoken(), ElementsAre(manager().turn.item.wordsAloud()));
    manager().repeat();
    EXPECT_EQ(spoken().back(), manager().turn.item.wordsAloud());
}

TEST_F(UnderstandingActivityTest, InAudioModeRepeatSpeaksTheItemBeingAskedNotAStaleTitle) {
    select({"Numere"});
    startLevel(Mode::Audio);
    manager().showWords();
    fixture.advance(0.7);
    pickRight();
    manager().repeat();
    EXPECT_EQ(spoken().back(), manager().turn.item.wordsAloud());
}

TEST_F(UnderstandingActivityTest, AWrongPickCostsALifeAndThePointAndDisablesThatButtonUntilTheNextTurn) {
    select({"Numere"});
    startLevel(Mode::Read);
    const ObjectRef wrong = aWrongButton();
    fixture.click(wrong);
    EXPECT_FALSE(wrong.getComponent<Button>()->interactable);
    EXPECT_EQ(livesLeft(), 4);
    EXPECT_THAT(soundsPlayed(), ElementsAre(Clips::kWrong1.name));
    fixture.click(wrong);  // a disabled button does nothing
    EXPECT_EQ(livesLeft(), 4);

    pickRight();
    EXPECT_EQ(score("Numere").presented, 2);
    EXPECT_EQ(score("Numere").rightFirstTry, 0);
    EXPECT_THAT(soundsPlayed(), ElementsAre(Clips::kWrong1.name, Clips::kCorrect1.name));
    for (const ObjectRef& button : manager().buttons)
        EXPECT_TRUE(button.getComponent<Button>()->interactable);

    pickRight();  // a first-try pick scores
    EXPECT_EQ(score("Numere").rightFirstTry, 1);
    EXPECT_EQ(score("Numere").presented, 3);
    EXPECT_EQ(practice.itemsPresented, 3);
}

TEST_F(UnderstandingActivityTest, TwoWrongPicksInOneTurnCostTwoLives) {
    select({"Numere"});
    startLevel(Mode::Read);
    fixture.click(wrongButtons().at(0));
    fixture.click(wrongButtons().at(1));
    int wrongPicks = 0;
    for (const ObjectRef& button : manager().buttons)
        wrongPicks += button.getComponent<Button>()->interactable ? 0 : 1;
    EXPECT_EQ(wrongPicks, 2);
    EXPECT_EQ(livesLeft(), 3);
}

// The summary lists each missed item once, in the order they came, with the button first picked for it.
TEST_F(UnderstandingActivityTest, TheSummaryListsEachMissedItemOnceWithTheButtonFirstPicked) {
    select({"Numere"});
    startLevel(Mode::Read, 5, 3);
    const ExerciseItem first = manager().turn.item;
    const std::string firstPick = labelOf(wrongButtons().at(0));
    fixture.click(wrongButtons().at(0));
    fixture.click(wrongButtons().at(1));
    pickRight();
    while (manager().turn.item.written == first.written) pickRight();  // another item, drawn again
    const ExerciseItem second = manager().turn.item;
    const std::string secondPick = labelOf(aWrongButton());
    fixture.click(aWrongButton());  // the last life
    EXPECT_THAT(mistakesShown(fixture.engine()),
                ElementsAre(first.written + " | " + first.words + " | Răspunsul tău: " + firstPick,
                            second.written + " | " + second.words + " | Răspunsul tău: " + secondPick));
}

// A drill asks its items in its order, among drawn distractors, and the last one answered ends the level
// with its summary: nothing answers after it.
TEST_F(UnderstandingActivityTest, ADrillAsksItsItemsAndItsLastAnswerEndsTheLevel) {
    select({"Numere"});
    practice.drill = {{"Numere", {"4", "PATRU", "patru"}, "5"}, {"Numere", {"9", "NOUĂ", "nouă"}, ""}};
    startLevel(Mode::Read, 4);
    std::vector<std::string> asked;
    for (int turn = 0; turn < 3; ++turn) {
        asked.push_back(manager().turn.item.written);
        EXPECT_THAT(shownLabels(), SizeIs(4));
        pickRight();
    }
    EXPECT_THAT(asked, ElementsAre("4", "9", "9"));
    EXPECT_TRUE(manager().turn.levelOver);
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(score("Numere").rightFirstTry, 2);
    fixture.advance(LevelSummary::kGrowSeconds);
    EXPECT_EQ(fixture.scale("Stats"), (Vec3{1.25f, 1.25f, 1.0f}));
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 2");
}

TEST_F(UnderstandingActivityTest, TheRightButtonCarriesOnlyItsOwnHandlerEveryTurn) {
    select({"Numere", "Ore"});
    practice.levelLength = kWithoutEnd;
    startLevel(Mode::Read, 4);
    for (int turn = 0; turn < 20; ++turn) {
        for (const ObjectRef& button : manager().buttons) {
            EXPECT_EQ(button.getComponent<Button>()->onClick.listenerCount(), 1u);
            EXPECT_EQ(button.getComponent<Button>()->onClick.bindingCount(), 1u);  // the template's stays
        }
        const int before = livesLeft();
        pickRight();
        EXPECT_EQ(livesLeft(), before);
    }
    EXPECT_EQ(practice.itemsPresented, 21);
}

TEST_F(UnderstandingActivityTest, TheLastLifeBuildsTheSummaryBeforeTheErrorSound) {
    select({"Numere"});
    startLevel(Mode::Read, 5, 1);
    size_t soundsWhenTheSummaryCame = 99;
    fixture.engine().log().setPrinter([&](const LogLine& line) {
        if (line.text == "You lost") soundsWhenTheSummaryCame = soundsPlayed().size();
    });
    fixture.click(aWrongButton());
    EXPECT_EQ(soundsWhenTheSummaryCame, 0u);
    EXPECT_THAT(soundsPlayed(), ElementsAre(Clips::kWrong1.name));
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 1");
}

TEST_F(UnderstandingActivityTest, ShowAnswerShowsTheItemCurrentWhenTheTitleHasShrunk) {
    select({"Numere"});
    startLevel(Mode::Read);
    fixture.advance(0.5);
    manager().showWords();
    fixture.step();
    manager().pickRight();  // a new item while the title shrinks
    waitForTheNextTurn();
    fixture.advance(0.7);
    EXPECT_EQ(titleText(), manager().turn.item.words);
    EXPECT_EQ(fixture.scale("Title").x, 1.0f);
}

struct PoolCase {
    const char* name;
    std::vector<const char*> keys;
    int32_t buttons;
    size_t fewestShown;
};

void PrintTo(const PoolCase& pool, std::ostream* os) { *os << pool.name; }

class UnderstandingActivityPool : public UnderstandingActivityTest,
                                  public ::testing::WithParamInterface<PoolCase> {};

// Over many turns: every shown label distinct in words and written form, the right one among them, and as
// many shown as the pool allows.
TEST_P(UnderstandingActivityPool, SmallPoolsShowDistinctButtonsEveryTurnAndNeverHang) {
    const PoolCase& pool = GetParam();
    for (const char* key : pool.keys) practice.scores.add(key, CategoryScore(0, 0));
    startLevel(Mode::Read, pool.buttons);
    for (int turn = 0; turn < 300; ++turn) {
        SCOPED_TRACE(turn);
        const std::vector<std::string> labels = shownLabels();
        ASSERT_GE(labels.size(), pool.fewestShown);
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size());
        EXPECT_TRUE(rightButton().activeSelf());
        EXPECT_EQ(labelOf(rightButton()), manager().turn.item.written);
        EXPECT_EQ(manager().wordsInTurn.size(),
                  labels.size() + 1);  // the right button's distractor is overwritten
        manager().pickRight();
        waitForTheNextTurn();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pools, UnderstandingActivityPool,
    ::testing::Values(PoolCase{"Roman numerals at Easy, 8 buttons", {"Romane"}, 8, 8},
                      PoolCase{"Roman numerals at Easy, 9 buttons", {"Romane"}, 9, 8},
                      PoolCase{"Roman numerals at Easy, 12 buttons", {"Romane"}, 12, 8},
                      PoolCase{"whole numbers and ordinals at Easy, 8 buttons", {"Numere", "Ordinale"}, 8, 8},
                      PoolCase{"fractions at Easy, 9 buttons", {"Fractii"}, 9, 9}),
    [](const auto& pool) {
        std::string name;
        for (const char c : std::string(pool.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// "ȘAPTE" (7 at Easy) and "Șapte" (VII) differ only in case: by ear they are the same answer.
TEST_F(UnderstandingActivityTest, AWholeNumberAndItsRomanNumeralAreNeverOfferedTogether) {
    select({"Numere", "Romane"});
    startLevel(Mode::Audio, 8);
    const std::vector<std::string> roman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    for (int turn = 0; turn < 300; ++turn) {
        const std::vector<std::string> labels = shownLabels();
        for (size_t n = 1; n <= roman.size(); ++n) {
            const bool both = std::count(labels.begin(), labels.end(), std::to_string(n)) > 0 &&
                              std::count(labels.begin(), labels.end(), roman[n - 1]) > 0;
            EXPECT_FALSE(both) << n << " and " << roman[n - 1] << " in turn " << turn;
        }
        manager().pickRight();
        waitForTheNextTurn();
    }
}

// How often a learner who knows only one feature of the item asked (its kind, or its first digit, heard
// first) picks the answer, picking at random among the buttons that have that feature: on average, 1 over how
// many buttons share the answer's.
struct FeatureGuess {
    double chances = 0;
    int32_t questions = 0;
    void note(const std::vector<std::string>& features, size_t right) {
        chances += 1.0 / static_cast<double>(std::count(features.begin(), features.end(), features[right]));
        ++questions;
    }
    double rate() const { return chances / questions; }
};

// Every category at Hard, 1 000 questions: the buttons of each are of the answer's category and look like it
// (its notation always, as many digits in the same places nearly always: fractions, of ten denominators,
// have too few lookalikes for that; counts but for their "de"), and neither the kind of the item nor its
// first digit picks the answer more often than chance.
TEST_F(UnderstandingActivityTest, NeitherTheKindNorTheFirstDigitOfTheItemPicksItsButton) {
    for (const Category& category : Categories::all()) practice.scores.add(category.key, CategoryScore(0, 0));
    practice.difficulties.fill(Difficulty::Hard);
    practice.levelLength = kWithoutEnd;
    constexpr size_t kButtons = 5;
    startLevel(Mode::Read, kButtons);
    FeatureGuess byKind;
    FeatureGuess byFirstDigit;
    int32_t shapeAsked = 0;  // questions other than fractions
    int32_t sameShape = 0;
    constexpr int32_t kQuestions = 1000;
    for (int32_t question = 0; question < kQuestions; ++question) {
        std::vector<std::string> kinds;
        std::vector<std::string> firstDigits;
        size_t right = 0;
        bool allOfTheShape = true;
        for (const ObjectRef& button : manager().buttons) {
            if (!button.activeSelf()) continue;
            if (button == rightButton()) right = kinds.size();
            const std::string written = NumberFormat::ungroupDigits(labelOf(button));
            kinds.push_back(WrittenShape::notationOf(written));
            firstDigits.emplace_back(WrittenShape::leadingOf(written));
            allOfTheShape = allOfTheShape &&
                            WrittenShape::of(written) ==
                                WrittenShape::of(NumberFormat::ungroupDigits(manager().turn.item.written));
        }
        ASSERT_EQ(kinds.size(), kButtons) << question;
        // A count's buttons set the "de" wrong now and then, on purpose: their notation and shape are the
        // trap (ACountsButtonsAreItsNounNearItsCountWithTheDeWrongNowAndThen).
        const bool deTrap = manager().turn.category == CategoryKeys::numarare;
        if (manager().turn.category != "Fractii" && !deTrap) {
            ++shapeAsked;
            sameShape += allOfTheShape ? 1 : 0;
        }
        if (!deTrap) byKind.note(kinds, right);
        byFirstDigit.note(firstDigits, right);
        manager().pickRight();
        waitForTheNextTurn();
    }
    const double chance = 1.0 / kButtons;
    EXPECT_GE(sameShape, shapeAsked * 98 / 100);
    EXPECT_NEAR(byKind.rate(), chance, 0.001) << "every button of the answer's notation";
    EXPECT_LE(byFirstDigit.rate(), chance + 0.03);
}

// The buttons of a count are the same noun counted near the item's count, the first of two digits or more
// kept; now and then
// one has the "de" wrong, of the item's count or of another, so that a count shown twice tells nothing.
TEST_F(UnderstandingActivityTest, ACountsButtonsAreItsNounNearItsCountWithTheDeWrongNowAndThen) {
    select({"Numarare"});
    difficultyIn(practice, CategoryKeys::numarare) = Difficulty::Hard;
    practice.levelLength = kWithoutEnd;
    startLevel(Mode::Read, 5);
    int32_t deWrong = 0;
    int32_t deWrongOfTheItem = 0;
    for (int32_t question = 0; question < 200; ++question) {
        const std::string& item = manager().turn.item.written;
        const CountOf asked = CountedNouns::ofWritten(item).value();
        for (const std::string& label : shownLabels()) {
            const std::string written = NumberFormat::ungroupDigits(label);
            const std::optional<CountOf> shown = CountedNouns::ofWritten(written);
            ASSERT_TRUE(shown.has_value()) << written;
            EXPECT_EQ(shown->noun, asked.noun) << written << " for " << item;
            if (asked.count >= 10) {
                EXPECT_EQ(WrittenShape::leadingOf(written), WrittenShape::leadingOf(item))
                    << written << " for " << item;
            }
            if (written != ItemBuilders::countedItem(*shown).written) {
                ++deWrong;
                deWrongOfTheItem += shown->count == asked.count ? 1 : 0;
            }
        }
        manager().pickRight();
        waitForTheNextTurn();
    }
    EXPECT_GT(deWrong, 100);
    EXPECT_GT(deWrongOfTheItem, 20);
    EXPECT_LT(deWrongOfTheItem, deWrong - 20);
}

// A missed number of the hardest kind comes back in a drill of a level set up easier: its buttons are numbers
// as long as it, not the level's.
TEST_F(UnderstandingActivityTest, ADrilledItemGetsButtonsLikeItWhateverTheLevelsDifficulty) {
    select({"Numere"});
    practice.drill = {{"Numere", ItemBuilders::wholeNumberItem(5'431'583, Difficulty::Hard), ""}};
    startLevel(Mode::Read, 5);
    for (const std::string& label : shownLabels()) {
        EXPECT_EQ(WrittenShape::of(NumberFormat::ungroupDigits(label)), "ddddddd") << label;
    }
}

TEST_F(UnderstandingActivityTest, ALevelStartedWithNoCategoryShowsTheErrorItemAndCountsNothing) {
    startLevel(Mode::Both, 4);
    EXPECT_EQ(manager().turn.item.written, "Eroare");
    EXPECT_THAT(shownLabels(), ElementsAre("Eroare"));
    pickRight();
    EXPECT_EQ(practice.scores.count(), 0);
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_THAT(fixture.engine().log().errorLines(), IsEmpty());
}

}  // namespace
}  // namespace numerale
