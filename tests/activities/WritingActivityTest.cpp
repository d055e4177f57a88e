/*
 * Drives the writing activity through a whole screen built in code, and checks what a learner
 * would see, hear and be scored for. A test selects categories in a Practice, shows the screen,
 * types and checks answers through the manager, then advances the fixture's clock to bring the
 * next item. The same Practice is handed to the screen, so scores, missed items and counts are
 * read back from it. Selection has to come before the screen is shown, since the activity is built
 * and started on it. Two parameterised suites walk the category table by index and take their
 * expectations from its rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activities/ItemSource.h"
#include "activities/WritingActivity.h"
#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "screens/Clips.h"
#include "screens/ScreenKit.h"
#include "support/ActivityScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The writing screen, as its data would build it: the generator first, so that it starts first.
void buildWritingScreen(Engine& engine, Practice& practice) {
    const parts::ExerciseScreen screen = addExerciseParts(engine, practice);
    const ObjectRef canvas = screen.canvas;
    Label& input = kit::text(canvas, "Input", "", RectLayout::stretched());
    Label& emptyAnswer = kit::text(canvas, "EmptyAnswer", "", RectLayout::stretched());
    Label& beside = kit::text(canvas, "Beside", "", RectLayout::stretched());

    const ObjectRef normal = engine.createObject("Normal", canvas);
    // The key groups are children of the normal layout, so hiding that layout hides them in the
    // hierarchy while each keeps its own active flag.
    const ObjectRef digits = engine.createObject("Digits", normal);
    const ObjectRef money = engine.createObject("Money", normal);
    const ObjectRef comma = engine.createObject("Comma", normal);
    const ObjectRef slash = engine.createObject("Slash", normal);
    const ObjectRef dot = engine.createObject("Dot", normal);
    const ObjectRef colon = engine.createObject("Colon", normal);
    const ObjectRef measures = engine.createObject("Measures", normal);
    const ObjectRef romanKeys = engine.createObject("RomanKeys", canvas);
    romanKeys.setActive(false);
    const ObjectRef romanSwitch = engine.createObject("Switch", canvas);
    kit::text(romanSwitch, "SwitchCaption", "ROMANE", RectLayout::stretched());

    // The references are assigned after the component is added, so nothing in its construction can
    // count on them.
    WritingActivity& written = engine.createObject("Manager", canvas).addComponent<WritingActivity>(practice);
    wireExerciseParts(written, screen);
    written.input = input;
    written.emptyAnswer = emptyAnswer;
    written.beside = beside;
    written.commaKey = comma;
    written.moneyKeys = {money};
    written.measureKeys = {measures};
    written.slashKey = slash;
    written.dotKey = dot;
    written.colonKey = colon;
    written.layoutSwitch = romanSwitch;
    written.layoutNormal = {normal};
    written.layoutRoman = {romanKeys};
    // No field of the activity refers to the digits; they are there to be found by name and shown
    // to stay active. The cast only marks the variable as used.
    static_cast<void>(digits);
}

class WritingActivityTest : public ::testing::Test {
  protected:
    Practice practice;

    // Selecting a category means adding its score entry, and an empty list selects nothing. Only
    // mode and lives are set anew, so a second call in one test goes on with the same practice.
    void startLevel(std::initializer_list<const char*> keys, Mode mode = Mode::Read, int32_t lives = 5) {
        for (const char* key : keys) practice.scores.add(key, CategoryScore(0, 0));
        practice.mode = mode;
        practice.lives = lives;
        fixture.show("scrie", [this](Engine& engine) { buildWritingScreen(engine, practice); });
    }

    WritingActivity& manager() { return *fixture.object("Manager").getComponent<WritingActivity>(); }
    // Looks at the whole chain of parents: a group inside a hidden layout counts as not shown,
    // even when its own flag is on.
    bool shown(const char* name) { return fixture.object("Canvas").child(name).activeInHierarchy(); }
    bool shownIn(const char* path) { return fixture.object("Canvas").child(path).activeInHierarchy(); }
    std::string typed() { return fixture.text("Input"); }
    // The key must be among the selected ones, as the result of the search is dereferenced
    // unchecked.
    const CategoryScore& score(const char* key) { return *practice.scores.find(key); }
    // The heart index counts from zero: with five lives the last full heart is 4, and 4 + 1 gives
    // 5.
    int livesLeft() { return fixture.object("Lives").getComponent<LivesController>()->lastFullHeart + 1; }
    // Appending adds to what is already there, and a wrong answer stays in the input, so the old
    // text has to go first.
    void type(const std::string& text) {
        manager().eraseAll();
        manager().append(text);
    }
    // The item's written form typed and checked, then the time that "Corect!" shows, after which the next
    // item comes.
    void answerRight() {
        type(manager().turn.item.written);
        manager().check();
        waitForTheNextItem();
    }
    void waitForTheNextItem() { fixture.advance(kNextItem, kNextItem); }
    // The small margin carries the clock past the end of the mark rather than exactly onto it,
    // where rounding could decide whether the next item has come.
    static constexpr float kNextItem = ExerciseActivity::kRightMarkSeconds + 0.01f;

    // Declared after practice, so it is destroyed first, and the practice outlives the engine
    // whose screen was built on it.
    EngineFixture fixture{11};
};

// Within the normal layout, which a Roman numeral asked first hides, the key groups of the categories
// selected, as their rows say; the switch when the Roman numerals' layout is needed beside the normal one.
class WritingActivityKeyboard : public WritingActivityTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(WritingActivityKeyboard, ShowsTheKeyGroupsThatTheSelectedCategoriesNeed) {
    const Category& category = Categories::all()[GetParam()];
    if (!category.writable) GTEST_SKIP() << "the activity asks no " << category.key;
    // With whole numbers, which need no group of their own, so that a Roman numeral asks for the switch.
    practice.scores.add(CategoryKeys::numere, CategoryScore(0, 0));
    // Whole numbers are already selected above; the test keeps their own row from adding them
    // twice.
    if (category.key != CategoryKeys::numere) practice.scores.add(category.key, CategoryScore(0, 0));
    fixture.show("scrie", [this](Engine& engine) { buildWritingScreen(engine, practice); });
    // Reads the group's own flag, because a Roman numeral asked first hides the whole layout and
    // would make every group look hidden in the hierarchy.
    const auto inNormal = [this](const char* group) {
        return fixture.object("Canvas").child("Normal").child(group).activeSelf();
    };
    const KeyGroups& needed = category.keyGroups;
    EXPECT_EQ(inNormal("Money"), needed.money);
    // The comma and the dot also serve other groups. A row that needs only measures shows
    // Measures, Comma and Dot, but neither Money, Slash nor Colon.
    EXPECT_EQ(inNormal("Comma"), needed.money || needed.measure);
    EXPECT_EQ(inNormal("Measures"), needed.measure);
    EXPECT_EQ(inNormal("Slash"), needed.slash);
    EXPECT_EQ(inNormal("Dot"), needed.dot || needed.measure);
    EXPECT_EQ(inNormal("Colon"), needed.colon);
    EXPECT_EQ(shown("Switch"), needed.romanLayout);
    EXPECT_TRUE(inNormal("Digits"));
}

INSTANTIATE_TEST_SUITE_P(Categories, WritingActivityKeyboard, ::testing::Range<size_t>(0, Categories::kCount),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             // The category key becomes part of the test's name, so keys must be
                             // unique and hold only letters, digits and underscores, as GoogleTest
                             // requires.
                             return std::string(Categories::all()[param.param].key);
                         });

// The groups of the selected categories add up, so a later category must not hide what an earlier
// one showed. The slash staying hidden proves that the keys are not simply all turned on.
TEST_F(WritingActivityTest, SeveralCategoriesShowTheKeyGroupsOfEach) {
    for (const char* key : {"Ore", "Bani", "Date"}) practice.scores.add(key, CategoryScore(0, 0));
    fixture.show("scrie", [this](Engine& engine) { buildWritingScreen(engine, practice); });
    for (const char* group : {"Normal/Money", "Normal/Comma", "Normal/Dot", "Normal/Colon"})
        EXPECT_TRUE(shownIn(group)) << group;
    EXPECT_FALSE(shownIn("Normal/Slash"));
    EXPECT_FALSE(shown("Switch"));
}

TEST_F(WritingActivityTest, RomanNumeralsAloneGetTheRomanLayoutWithoutTheSwitch) {
    startLevel({"Romane"});
    EXPECT_TRUE(manager().roman);
    EXPECT_FALSE(shown("Switch"));
    EXPECT_TRUE(shown("RomanKeys"));
    EXPECT_FALSE(shown("Normal"));
    // The words alone would not tell which way of writing is wanted, so the title adds that Roman
    // numerals are asked.
    EXPECT_EQ(fixture.text("Title"), manager().turn.item.words + ", cu cifre romane");
}

TEST_F(WritingActivityTest, TheSwitchFlipsTheLayoutsAndNamesTheOtherOne) {
    startLevel({"Romane", "Numere"});
    // The layout follows the item asked, so this holds only while the first item drawn is a whole
    // number; a change in the order of draws can upset it.
    EXPECT_FALSE(manager().roman);
    manager().switchLayout();
    EXPECT_TRUE(shown("RomanKeys"));
    EXPECT_FALSE(shown("Normal"));
    EXPECT_EQ(fixture.object("SwitchCaption").getComponent<Label>()->text, "NORMAL");
    manager().switchLayout();
    EXPECT_FALSE(shown("RomanKeys"));
    EXPECT_TRUE(shown("Normal"));
    EXPECT_FALSE(shownIn("Normal/Slash"));  // the category key groups are applied again
    EXPECT_EQ(fixture.object("SwitchCaption").getComponent<Label>()->text, "ROMANE");
}

TEST_F(WritingActivityTest, EveryModeShowsTheTextButtonAndShrinksTheSoundButton) {
    for (const Mode mode : {Mode::Audio, Mode::Read, Mode::Both}) {
        SCOPED_TRACE(label(mode));
        // Cleared before the level starts, because the first item is spoken at the start and
        // speech from the previous mode would otherwise be counted.
        fixture.speech().clear();
        startLevel({"Numere"}, mode);
        EXPECT_TRUE(shown("ItemControls/ShowWords"));
        EXPECT_EQ(fixture.object("Repeat").scale(), (Vec3{0.7f, 0.7f, 0}));
        EXPECT_EQ(fixture.speech().spoken().empty(), mode == Mode::Read);
    }
}

class WritingActivityCheck : public ::testing::TestWithParam<size_t> {};

// What each row of the table says the activity takes, and does not, for its items.
TEST_P(WritingActivityCheck, TakesWhatItsCategorySaysItTakes) {
    const Category& category = Categories::all()[GetParam()];
    EXPECT_TRUE(!category.writable || !category.typedAnswers.empty())
        << "a row the activity asks says what it takes";
    // A row without typed answers passes this loop without a single check, which is why the
    // expectation above demands some for every writable row.
    for (const TypedAnswer& answer : category.typedAnswers) {
        EXPECT_EQ(WritingActivity::isRightAnswer(category.key, answer.typed, answer.written), answer.right)
            << category.key << " " << answer.written << " typed as '" << answer.typed << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, WritingActivityCheck, ::testing::Range<size_t>(0, Categories::kCount),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                             return std::string(Categories::all()[param.param].key);
                         });

TEST_F(WritingActivityTest, ACountIsTypedBesideItsNoun) {
    startLevel({"Numarare"});
    const std::string written = manager().turn.item.written;
    // The space stays with the noun: "5 mere" would split into "5" to type and " mere" beside the
    // input.
    const std::string count = written.substr(0, written.find(' '));
    EXPECT_EQ(fixture.text("Beside"), written.substr(count.size()));
    type(count);
    manager().check();
    EXPECT_EQ(score("Numarare").rightFirstTry, 1);
}

TEST_F(WritingActivityTest, ADecimalPointIsRightAndEarnsARemarkOnTheComma) {
    // Items without a comma are answered rightly until one with a comma comes, so the category
    // must be able to yield one.
    startLevel({"Zecimale"});
    while (manager().turn.item.written.find(',') == std::string::npos) answerRight();
    EXPECT_EQ(fixture.text("Beside"), "");
    std::string withPoint = manager().turn.item.written;
    withPoint[withPoint.find(',')] = '.';
    type(withPoint);
    manager().check();
    waitForTheNextItem();
    // The remark is looked for after the next item has come: moving on must keep it, and the first
    // character typed takes it away.
    EXPECT_TRUE(manager().emptyAnswer->object().activeSelf());
    EXPECT_EQ(manager().emptyAnswer->text, "Româna scrie virgulă, nu punct.");
    manager().append("1");
    EXPECT_FALSE(manager().emptyAnswer->object().activeSelf());
}

TEST_F(WritingActivityTest, AWrongAnswerKeepsTheTypedTextAndEachCheckCostsALife) {
    startLevel({"Numere"});
    manager().append("x");
    manager().append("y");
    manager().check();
    EXPECT_EQ(typed(), "xy");
    manager().check();
    EXPECT_EQ(livesLeft(), 3);
    answerRight();
    EXPECT_EQ(score("Numere").rightFirstTry, 0);
    // Counts the item just answered and the new one already on the screen. The first was right
    // only after two wrong checks, so it earns no first try.
    EXPECT_EQ(score("Numere").presented, 2);
    EXPECT_EQ(typed(), "");  // a new item empties it
    answerRight();
    EXPECT_EQ(score("Numere").rightFirstTry, 1);
    EXPECT_EQ(practice.itemsPresented, 3);
}

TEST_F(WritingActivityTest, ACheckOfNothingTypedCostsNothingAndAsksForAnAnswer) {
    startLevel({"Numere"});
    manager().check();
    EXPECT_EQ(livesLeft(), 5);
    // The item is neither missed nor out of scoring, so a right answer can still count as a first
    // try.
    EXPECT_TRUE(manager().turn.scoring);
    EXPECT_TRUE(practice.missed.empty());
    EXPECT_TRUE(manager().emptyAnswer->object().activeSelf());
    EXPECT_EQ(manager().emptyAnswer->text, "Scrie un răspuns");
    manager().append("4");
    EXPECT_FALSE(manager().emptyAnswer->object().activeSelf());
    manager().eraseLast();
    manager().check();
    EXPECT_EQ(livesLeft(), 5) << "typed and erased: nothing again";
}

TEST_F(WritingActivityTest, AnErasureTakesBackOneCharacterOrTheWordOfAKeyAndEraseTheWholeAnswer) {
    startLevel({"Bani", "Romane"});
    // A unit goes together with the space before it, as in "12,05 RON" to "12,05". A digit goes
    // alone, so "0722 1" keeps its space, and Roman letters go one at a time. The minus and degree
    // signs take several bytes, which must not be cut apart.
    for (const auto& [before, after] :
         std::vector<std::pair<std::string, std::string>>{{"12,05 RON", "12,05"},
                                                          {"12,0", "12,"},
                                                          {"MMX", "MM"},
                                                          {"7", ""},
                                                          {"", ""},
                                                          {"25 %", "25"},
                                                          {"\u22125 °C", "\u22125"},
                                                          {"0722 1", "0722 "}}) {
        type(before);
        manager().eraseLast();
        EXPECT_EQ(manager().turn.given, after) << before;
    }
    type("12,05 RON");
    manager().eraseAll();
    EXPECT_EQ(typed(), "");
}

// Each item gets the layout it is written on, whichever the learner left on; the switch still works.
TEST_F(WritingActivityTest, TheKeypadFollowsTheItemAsked) {
    // Twenty right answers must not finish the level. This is set before the start, which leaves
    // the length alone.
    practice.levelLength = kWithoutEnd;
    startLevel({"Romane", "Numere"}, Mode::Audio);
    // Without these two flags the loop could pass on a run of items of one kind.
    bool sawRoman = false;
    bool sawNumber = false;
    for (int item = 0; item < 20; ++item) {
        const bool romanItem = manager().turn.category == "Romane";
        EXPECT_EQ(manager().roman, romanItem) << item;
        EXPECT_EQ(shown("RomanKeys"), romanItem) << item;
        // Listening, the prompt says when a Roman numeral is asked.
        EXPECT_EQ(manager().prompt->text, romanItem ? "Ascultă numărul, cu cifre romane" : "Ascultă") << item;
        EXPECT_TRUE(manager().prompt->object().activeSelf()) << item;
        sawRoman = sawRoman || romanItem;
        sawNumber = sawNumber || !romanItem;
        // Leaves the wrong layout up on purpose, so that the next round shows the new item setting
        // it again.
        manager().switchLayout();  // the learner's own switch, before the answer
        answerRight();
    }
    EXPECT_TRUE(sawRoman && sawNumber);
}

TEST_F(WritingActivityTest, TheHintShowsTheWrittenFormAndTheItemNoLongerScoresButCostsNoLife) {
    startLevel({"Ore"});
    fixture.advance(0.5);
    manager().showHint();
    fixture.advance(0.7);
    EXPECT_EQ(fixture.text("Title"), manager().turn.item.written);
    EXPECT_EQ(fixture.scale("Title").x, 1.0f);
    answerRight();
    EXPECT_EQ(score("Ore").presented, 2);
    EXPECT_EQ(score("Ore").rightFirstTry, 0);
    EXPECT_EQ(livesLeft(), 5);
    EXPECT_TRUE(manager().turn.scoring);  // the next item scores again
}

// An item whose hint was shown is missed with nothing given, whatever is typed after; another is missed as
// it was typed.
TEST_F(WritingActivityTest, TheSummaryListsTheHintedItemWithNothingGivenAndATypedMistakeAsTyped) {
    startLevel({"Numere"}, Mode::Read, 2);
    // Copied, because the turn moves on to another item before the summary is read.
    const ExerciseItem hinted = manager().turn.item;
    manager().append("1");
    manager().showHint();
    type("99");
    // After a hint a wrong check still costs a life: 2 becomes 1 here, and the 55 below takes the
    // last. Neither number may happen to be the right answer.
    manager().check();
    answerRight();
    const ExerciseItem second = manager().turn.item;
    type("55");
    manager().check();  // the last life
    EXPECT_THAT(mistakesShown(fixture.engine()),
                ElementsAre(hinted.written + " | " + hinted.words + " | Fără răspuns",
                            second.written + " | " + second.words + " | Răspunsul tău: 55"));
}

TEST_F(WritingActivityTest, RepeatSpeaksTheItemBeingAskedWhateverTheTitleShows) {
    startLevel({"Numere"}, Mode::Audio);
    answerRight();
    manager().repeat();
    EXPECT_EQ(fixture.speech().spoken().back(), manager().turn.item.wordsAloud());

    startLevel({"Numere"}, Mode::Read);
    // The hint puts the written form in the title, yet the words must be spoken. Read mode says
    // nothing unasked, so the last speech comes from the repeat.
    manager().showHint();
    fixture.advance(0.7);
    manager().repeat();
    EXPECT_EQ(fixture.speech().spoken().back(), manager().turn.item.wordsAloud());
}

TEST_F(WritingActivityTest, TheLastLifeBuildsTheSummaryBeforeTheErrorSound) {
    startLevel({"Numere"}, Mode::Read, 1);
    bool soundBeforeSummary = false;
    // The printer runs as the line is logged, which lets the test see whether a sound had already
    // been played at that moment.
    fixture.engine().log().setPrinter([&](const LogLine& line) {
        if (line.text != "You lost") return;
        for (const HeadlessAudioOutput::Call& call : fixture.audio().calls())
            soundBeforeSummary = soundBeforeSummary || call.what == "playOnce";
    });
    type("x");
    manager().check();
    EXPECT_FALSE(soundBeforeSummary);
    // Stops the test before the last call is read from an empty list. It also shows that the error
    // sound does come, only later.
    ASSERT_FALSE(fixture.audio().calls().empty());
    EXPECT_EQ(fixture.audio().calls().back().clip, Clips::kWrong1.name);
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 1");
}

TEST_F(WritingActivityTest, ALevelStartedWithNoCategoryCountsTheErrorItemNowhere) {
    startLevel({});
    EXPECT_EQ(manager().turn.item.written, "Eroare");
    type("Eroare");
    manager().check();
    // Answering the error item must not create a score entry for a category that was never
    // selected.
    EXPECT_EQ(practice.scores.count(), 0);
    EXPECT_THAT(fixture.engine().log().errorLines(), IsEmpty());
}

}  // namespace
}  // namespace numerale
