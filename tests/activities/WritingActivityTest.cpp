#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activities/ItemSource.h"
#include "activities/WritingActivity.h"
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

    WritingActivity& written = engine.createObject("Manager", canvas).addComponent<WritingActivity>(practice);
    wireExerciseParts(written, screen);
    written.input = input;
    written.emptyAnswer = emptyAnswer;
    written.beside = beside;
    written.comma = comma;
    written.bani = {money};
    written.measures = {measures};
    written.datefractii = slash;
    written.date = dot;
    written.ore = colon;
    written.romane = romanSwitch;
    written.layoutNormal = {normal};
    written.layoutRoman = {romanKeys};
    static_cast<void>(digits);
}

class WritingActivityTest : public ::testing::Test {
  protected:
    Practice practice;

    void startLevel(std::initializer_list<const char*> keys, Mode mode = Mode::Read, int32_t lives = 5) {
        for (const char* key : keys) practice.scores.add(key, CategoryScore(0, 0));
        practice.mode = mode;
        practice.lives = lives;
        fixture.show("scrie", [this](Engine& engine) { buildWritingScreen(engine, practice); });
    }

    WritingActivity& manager() { return *fixture.object("Manager").getComponent<WritingActivity>(); }
    bool shown(const char* name) { return fixture.object("Canvas").child(name).activeInHierarchy(); }
    bool shownIn(const char* path) { return fixture.object("Canvas").child(path).activeInHierarchy(); }
    std::string typed() { return fixture.text("Input"); }
    const CategoryScore& score(const char* key) { return *practice.scores.find(key); }
    int livesLeft() { return fixture.object("Lives").getComponent<LivesController>()->lastFullHeart + 1; }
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
    static constexpr float kNextItem = ExerciseActivity::kRightMarkSeconds + 0.01f;

    EngineFixture fixture{11};
};

struct KeyboardCase {
    std::vector<const char*> keys;
    bool money;
    bool slash;
    bool dot;
    bool colon;
    bool romanSwitch;
    bool measures = false;
};

class WrittenManagerKeyboard : public WritingActivityTest,
                               public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(WrittenManagerKeyboard, ShowsTheKeyGroupsThatTheSelectedCategoriesNeed) {
    const KeyboardCase& keyboard = GetParam();
    for (const char* key : keyboard.keys) practice.scores.add(key, CategoryScore(0, 0));
    fixture.show("scrie", [this](Engine& engine) { buildWritingScreen(engine, practice); });
    // Within the normal layout, which a Roman numeral asked first hides.
    const auto inNormal = [this](const char* group) {
        return fixture.object("Canvas").child("Normal").child(group).activeSelf();
    };
    EXPECT_EQ(inNormal("Money"), keyboard.money);
    EXPECT_EQ(inNormal("Comma"), keyboard.money || keyboard.measures);
    EXPECT_EQ(inNormal("Measures"), keyboard.measures);
    EXPECT_EQ(inNormal("Slash"), keyboard.slash);
    EXPECT_EQ(inNormal("Dot"), keyboard.dot || keyboard.measures);
    EXPECT_EQ(inNormal("Colon"), keyboard.colon);
    EXPECT_EQ(shown("Switch"), keyboard.romanSwitch);
    EXPECT_TRUE(inNormal("Digits"));
}

INSTANTIATE_TEST_SUITE_P(
    Selections, WrittenManagerKeyboard,
    ::testing::Values(KeyboardCase{{"Bani"}, true, false, false, false, false},
                      KeyboardCase{{"Fractii"}, false, true, false, false, false},
                      KeyboardCase{{"Date"}, false, false, true, false, false},
                      KeyboardCase{{"Ore"}, false, false, false, true, false},
                      KeyboardCase{{"Numere", "Romane"}, false, false, false, false, true},
                      KeyboardCase{{"Ore", "Bani", "Date"}, true, false, true, true, false},
                      KeyboardCase{{"Zecimale"}, false, false, false, false, false, true},
                      KeyboardCase{{"Numarare", "Telefon"}, false, false, false, false, false}));

TEST_F(WritingActivityTest, RomanNumeralsAloneGetTheRomanLayoutWithoutTheSwitch) {
    startLevel({"Romane"});
    EXPECT_TRUE(manager().roman);
    EXPECT_FALSE(shown("Switch"));
    EXPECT_TRUE(shown("RomanKeys"));
    EXPECT_FALSE(shown("Normal"));
    EXPECT_EQ(fixture.text("Title"), manager().turn.item.words + ", cu cifre romane");
}

TEST_F(WritingActivityTest, TheSwitchFlipsTheLayoutsAndNamesTheOtherOne) {
    startLevel({"Romane", "Numere"});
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
        fixture.speech().clear();
        startLevel({"Numere"}, mode);
        EXPECT_TRUE(shown("ItemControls/ShowWords"));
        EXPECT_EQ(fixture.object("Repeat").scale(), (Vec3{0.7f, 0.7f, 0}));
        EXPECT_EQ(fixture.speech().spoken().empty(), mode == Mode::Read);
    }
}

struct AnswerCase {
    const char* category;
    const char* written;
    const char* typed;
    bool right;
};

class WrittenManagerCheck : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(WrittenManagerCheck, AcceptsTheWrittenFormAndItsUsualVariants) {
    const AnswerCase& answer = GetParam();
    EXPECT_EQ(WritingActivity::isRightAnswer(answer.category, answer.typed, answer.written), answer.right)
        << answer.category << " " << answer.written << " typed as '" << answer.typed << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WrittenManagerCheck,
    ::testing::Values(
        AnswerCase{"Ore", "07:05", "07:05", true}, AnswerCase{"Ore", "07:05", "7:05", true},
        AnswerCase{"Ore", "07:05", "7:5", false}, AnswerCase{"Ore", "07:05", "007:05", false},
        AnswerCase{"Ore", "17:05", "7:05", false},
        // A sum in lei, "RON" or no unit; a whole one without its ",00"; no other unit.
        AnswerCase{"Bani", "74,00 lei", "74,00 lei", true},
        AnswerCase{"Bani", "74,00 lei", "74,00 RON", true}, AnswerCase{"Bani", "74,00 lei", "74 lei", true},
        AnswerCase{"Bani", "74,00 lei", "74,00", true}, AnswerCase{"Bani", "74,00 lei", "74", true},
        AnswerCase{"Bani", "74,00 lei", "74 RON", true}, AnswerCase{"Bani", "74,00 lei", "74 euro", false},
        AnswerCase{"Bani", "74,00 lei", "74 leu", false}, AnswerCase{"Bani", "74,00 lei", "74,0 lei", false},
        AnswerCase{"Bani", "74,00 lei", "74,00 lei lei", false},
        AnswerCase{"Bani", "1,00 lei", "1 leu", true}, AnswerCase{"Bani", "12,05 lei", "12,05 RON", true},
        AnswerCase{"Bani", "12,05 lei", "12,05", true}, AnswerCase{"Bani", "12,05 lei", "12", false},
        AnswerCase{"Bani", "12,05 lei", "12 lei", false},
        // A date with dots or slashes, with or without the zero of a one-digit day or month.
        AnswerCase{"Date", "15.06.1984", "15.06.1984", true},
        AnswerCase{"Date", "15.06.1984", "15.6.1984", true},
        AnswerCase{"Date", "15.06.1984", "15/6/1984", true},
        AnswerCase{"Date", "15.06.1984", "15/06/1984", true},
        AnswerCase{"Date", "05.03.1999", "5.3.1999", true},
        AnswerCase{"Date", "05.03.1999", "5/03/1999", true},
        AnswerCase{"Date", "05.03.1999", "5/3.1999", false},
        AnswerCase{"Date", "05.03.1999", "5.3.99", false},
        AnswerCase{"Date", "05.03.1999", "5-3-1999", false},
        AnswerCase{"Date", "05.03.1999", "005.3.1999", false},
        AnswerCase{"Date", "05.03.1999", "5.3.1999.", false},
        AnswerCase{"Date", "05.03.1999", "5.31999", false},
        AnswerCase{"Date", "05.03.1999", "3.5.1999", false}, AnswerCase{"Numere", "7", "7", true},
        AnswerCase{"Numere", "7", "07", false}, AnswerCase{"Numere", "7", "", false},
        AnswerCase{"Romane", "IX", "IX", true}, AnswerCase{"Romane", "IX", "ix", false},
        AnswerCase{"Fractii", "1/2", "1/2", true}, AnswerCase{"Fractii", "1/2", "01/2", false},
        AnswerCase{"Numere", "9748443", "9\u00A0748\u00A0443", true},
        AnswerCase{"Numere", "9748443", "9 748 443", true},
        AnswerCase{"Numere", "9748443", "9.748.443", true},
        AnswerCase{"Numere", "9748443", "97 48 443", false},
        AnswerCase{"Numere", "9748443", "9 7484 43", false},
        AnswerCase{"Ordinale", "al 36482-lea", "al 36 482-lea", true},
        AnswerCase{"Ore", "10:09", "10.09", false},
        // A count is typed without its noun, which stands beside the box.
        AnswerCase{"Numarare", "21 de cărți", "21", true},
        AnswerCase{"Numarare", "21 de cărți", "21 de cărți", false},
        AnswerCase{"Numarare", "21 de cărți", "12", false},
        AnswerCase{"Numarare", "1000000 de elevi", "1 000 000", true},
        // The same digits in any grouping, but no digit more or less.
        AnswerCase{"Telefon", "0722 123 456", "0722 123 456", true},
        AnswerCase{"Telefon", "0722 123 456", "0722123456", true},
        AnswerCase{"Telefon", "0722 123 456", "07 22 12 34 56", true},
        AnswerCase{"Telefon", "0722 123 456", "072212345", false},
        AnswerCase{"Telefon", "0722 123 456", "07221234567", false},
        AnswerCase{"Telefon", "0722 123 456", "0722 123 45x", false},
        // The comma, or the point; a hyphen for the minus sign; a unit with or without its space.
        AnswerCase{"Zecimale", "3,5", "3,5", true}, AnswerCase{"Zecimale", "3,5", "3.5", true},
        AnswerCase{"Zecimale", "3,5", "35", false}, AnswerCase{"Zecimale", "3,5", "3,50", false},
        AnswerCase{"Zecimale", "25 %", "25%", true}, AnswerCase{"Zecimale", "25 %", "25", false},
        AnswerCase{"Zecimale", "2,5 %", "2.5 %", true}, AnswerCase{"Zecimale", "\u22125 °C", "-5 °C", true},
        AnswerCase{"Zecimale", "\u22125 °C", "-5°C", true},
        AnswerCase{"Zecimale", "\u22125 °C", "5 °C", false},
        AnswerCase{"Zecimale", "\u22125 °C", "-5", false}, AnswerCase{"Zecimale", "21 °C", "21 %", false}));

TEST_F(WritingActivityTest, ACountIsTypedBesideItsNoun) {
    startLevel({"Numarare"});
    const std::string written = manager().turn.item.written;
    const std::string count = written.substr(0, written.find(' '));
    EXPECT_EQ(fixture.text("Beside"), written.substr(count.size()));
    type(count);
    manager().check();
    EXPECT_EQ(score("Numarare").rightFirstTry, 1);
}

TEST_F(WritingActivityTest, ADecimalPointIsRightAndEarnsARemarkOnTheComma) {
    startLevel({"Zecimale"});
    while (manager().turn.item.written.find(',') == std::string::npos) answerRight();
    EXPECT_EQ(fixture.text("Beside"), "");
    std::string withPoint = manager().turn.item.written;
    withPoint[withPoint.find(',')] = '.';
    type(withPoint);
    manager().check();
    waitForTheNextItem();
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
    practice.levelLength = kWithoutEnd;
    startLevel({"Romane", "Numere"}, Mode::Audio);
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
    const ExerciseItem hinted = manager().turn.item;
    manager().append("1");
    manager().showHint();
    type("99");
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
    manager().showHint();
    fixture.advance(0.7);
    manager().repeat();
    EXPECT_EQ(fixture.speech().spoken().back(), manager().turn.item.wordsAloud());
}

TEST_F(WritingActivityTest, TheLastLifeBuildsTheSummaryBeforeTheErrorSound) {
    startLevel({"Numere"}, Mode::Read, 1);
    bool soundBeforeSummary = false;
    fixture.engine().log().setPrinter([&](const LogLine& line) {
        if (line.text != "You lost") return;
        for (const HeadlessAudioOutput::Call& call : fixture.audio().calls())
            soundBeforeSummary = soundBeforeSummary || call.what == "playOnce";
    });
    type("x");
    manager().check();
    EXPECT_FALSE(soundBeforeSummary);
    ASSERT_FALSE(fixture.audio().calls().empty());
    EXPECT_EQ(fixture.audio().calls().back().clip, Clips::kWrong1.name);
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 1");
}

TEST_F(WritingActivityTest, ALevelStartedWithNoCategoryCountsTheErrorItemNowhere) {
    startLevel({});
    EXPECT_EQ(manager().turn.item.written, "Eroare");
    type("Eroare");
    manager().check();
    EXPECT_EQ(practice.scores.count(), 0);
    EXPECT_THAT(fixture.engine().log().errorLines(), IsEmpty());
}

}  // namespace
}  // namespace numerale
