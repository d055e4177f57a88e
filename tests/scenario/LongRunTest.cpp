// Long runs of the real screens, one per activity: thousands of turns with right and wrong answers at random,
// random texts from the recogniser, random host messages, settings, trips to the background, restarts and
// returns to the menu. All along the scores are those the answers earned, every level counts the items it
// presented, nothing is logged as an error, and what the engine holds (objects, subscriptions, click
// handlers, tweens, sequences) at the start of a level, on the set-up screen and on the first screen is what
// it held there the first time.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "activities/UnderstandingActivity.h"
#include "activities/WritingActivity.h"
#include "content/Categories.h"
#include "content/Practice.h"
#include "platform/random/RandomSource.h"
#include "platform/text/TextCase.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

// The test's own choices, from a seeded source apart from the app's.
class Choices {
  public:
    explicit Choices(uint64_t seed) : source_(seed) {}
    bool chance(float probability) { return source_.unitFloat() < probability; }
    // 0 to n - 1.
    int32_t below(int32_t n) { return source_.range(0, n); }
    double upTo(double most) { return most * static_cast<double>(source_.unitFloat()); }
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[static_cast<size_t>(below(static_cast<int32_t>(from.size())))];
    }

  private:
    RandomSource source_;
};

// The scores the answers given so far have earned, per category, and the items of the current level.
class Tally {
  public:
    void present(const std::string& category) {
        ++scoreOf(category).presented;
        ++levelItems_;
        failed_ = false;
        current_ = category;
    }
    void answerRight() {
        if (!failed_) ++scoreOf(current_).rightFirstTry;
    }
    void answerWrong() { failed_ = true; }
    void startLevel() { levelItems_ = 0; }
    // The set-up screen and a restart clear the scores.
    void clear() { scores_.clear(); }

    int32_t levelItems() const { return levelItems_; }
    CategoryScore score(const std::string& category) const {
        const auto found = scores_.find(category);
        return found == scores_.end() ? CategoryScore(0, 0) : found->second;
    }
    const std::map<std::string, CategoryScore>& scores() const { return scores_; }

  private:
    CategoryScore& scoreOf(const std::string& category) {
        return scores_.emplace(category, CategoryScore(0, 0)).first->second;
    }

    std::map<std::string, CategoryScore> scores_;
    int32_t levelItems_ = 0;
    bool failed_ = false;
    std::string current_;
};

// Text a recogniser may report that names no number: signs, letters with diacritics and bytes that are no
// UTF-8, but no digit and no Latin letter, so no number's words.
std::string noise(Choices& choose) {
    static const std::vector<std::string> pieces = {" ", ",", ".", ":",    "/",    "-",    "?",   "ș",
                                                    "Ă", "Ț", "№", "\x80", "\xBF", "\xF8", "\xFF"};
    std::string text;
    const int32_t length = choose.chance(0.005f) ? 20'000 : choose.below(12);
    for (int32_t i = 0; i < length; ++i) text += choose.pick(pieces);
    return text;
}

// A recognition result of a few alternatives, one of which holds `spoken` (in capitals, some of the time),
// apart from the noise around it, when `matching`.
std::string recognised(Choices& choose, const std::string& spoken, bool matching) {
    const int32_t alternatives = 1 + choose.below(4);
    const int32_t match = choose.below(alternatives);
    std::string text;
    for (int32_t i = 0; i < alternatives; ++i) {
        if (i > 0) text += "~";
        if (matching && i == match) {
            const std::string capitals = TextCase::toUpper(spoken);
            const bool shout =
                choose.chance(0.3f) && TextCase::toLower(capitals) == TextCase::toLower(spoken);
            // One draw after the other, as written: the order of a sum's operands is the compiler's.
            const std::string before = noise(choose);
            const std::string after = noise(choose);
            text += before + " " + (shout ? capitals : spoken) + " " + after;
        } else {
            text += noise(choose);
        }
    }
    return text;
}

// The keys of the writing screen that type `text`.
std::vector<std::string> keysFor(std::string_view text) {
    constexpr std::string_view kLei = " lei";  // one key
    std::vector<std::string> keys;
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at, kLei.size()) == kLei) {
            keys.push_back("Key lei");
            at += kLei.size();
        } else {
            keys.push_back("Key " + std::string(1, text[at]));
            ++at;
        }
    }
    return keys;
}

bool isRomanNumeral(std::string_view text) {
    return !text.empty() && text.find_first_not_of("IVXLCDM") == std::string_view::npos;
}

struct LongRunCase {
    const char* scene;
    const char* card;  // on the first screen
    int32_t turns;
    uint64_t seed;

    friend std::ostream& operator<<(std::ostream& out, const LongRunCase& c) { return out << c.scene; }
};

class LongRun : public ::testing::TestWithParam<LongRunCase> {
  protected:
    static constexpr double kSummaryGrows = 0.6;
    // The longest clip and the pause after it, with the while an answer said in the other gender (a learner's
    // "a primul") shows its words.
    static constexpr double kFeedbackPasses = 1.5 + SpeakingActivity::kCorrectionSeconds;
    // After a right answer, "Corect!" shows a moment before the next item comes.
    static constexpr double kNextItemComes = ExerciseActivity::kRightMarkSeconds + 0.05;

    void run();

  private:
    // From the first screen to the set-up screen of the activity, sometimes through the settings.
    void enterSetUp();
    void arriveOnSetUp();
    void setUpLevel();
    void chooseCategories();
    void startLevel();
    void levelStarted(const std::string& how = "");
    // Turns until the level ends, with restarts from its summary; back on the set-up screen at the end.
    void playLevels();
    // True when the turn ended the level.
    bool playTurn();
    void understandTurn();
    void writeTurn();
    void speakTurn();
    void extras();
    // At the summary: true for a restart, false for the way back to the set-up screen.
    bool afterSummary();

    std::string currentCategory();
    struct Answer {
        std::string text;
        bool right;
    };
    Answer answerTo(const WritingActivity& manager);
    // The next item counted, unless the last answer ended a level of its length.
    void presentNext(const std::string& category);
    bool levelOver();
    bool scoresAsEarned();
    void expectHeldAsFirst(const std::string& where);
    void sendNoiseToNobody();

    const LongRunCase& param() const { return GetParam(); }
    bool speaking() const { return param().scene == ScreenNames::speaking; }

    AppSession app{GetParam().seed};

    Practice& practice = app.practice;
    Choices choose{GetParam().seed + 1};
    Tally tally;
    std::map<std::string, HeldCounts> firstHeld;
    int32_t turns = 0;
    int32_t lives = 0;
    int32_t length = kWithoutEnd;
    int32_t levelTurns = 0;
    // A released listening awaits its final result for a while: the item it is for, and until when.
    int32_t awaitingFor = 0;
    double awaitingUntil = 0;
};

void LongRun::run() {
    app.open();
    expectHeldAsFirst("first screen");
    while (turns < param().turns && !HasFailure()) {
        enterSetUp();
        do {
            setUpLevel();
            startLevel();
            playLevels();
            if (HasFailure()) return;
        } while (turns < param().turns && choose.chance(0.7f));
        app.tapAndSettle("Back");
        ASSERT_EQ(app.screen(), AppScreens::kFirst);
        expectHeldAsFirst("first screen");
    }
    EXPECT_EQ(app.engine().log().errorCount(), 0u);
}

void LongRun::enterSetUp() {
    if (choose.chance(0.2f)) {
        app.tap("Settings");
        app.wait(0.5);
        app.slide(app.engine().find("Volume"), static_cast<float>(choose.upTo(1.0)));
        app.tap(choose.chance(0.5f) ? "Save" : "Close");
        app.wait(0.5);
    }
    sendNoiseToNobody();
    app.tapAndSettle(param().card);
    arriveOnSetUp();
}

void LongRun::arriveOnSetUp() {
    ASSERT_EQ(app.screen(), ScreenNames::setUp);
    tally.clear();
    expectHeldAsFirst("set-up screen");
    scoresAsEarned();
}

void LongRun::setUpLevel() {
    chooseCategories();
    Engine& engine = app.engine();
    for (const std::string& key : practice.scores.keys()) {
        for (int32_t taps = choose.below(3); taps > 0; --taps) {
            const ObjectRef arrow = engine.find(key).child(choose.chance(0.5f) ? "Open/Difficulty/Raise"
                                                                               : "Open/Difficulty/Lower");
            if (app.drawn(arrow)) app.tap(arrow);
        }
    }
    for (int32_t taps = choose.below(3); taps > 0; --taps) {
        const ObjectRef arrow = engine.find("Mode").child(choose.chance(0.5f) ? "Raise" : "Lower");
        if (app.drawn(arrow)) app.tap(arrow);
    }
    // Short levels, long ones, and some without end.
    app.slide(engine.find("ExercisesRow").child("Slider"), static_cast<float>(choose.below(9)));
    if (!speaking()) {
        const ObjectRef buttons = engine.find("AnswerButtonsRow");
        if (buttons) app.slide(buttons.child("Slider"), static_cast<float>(2 + choose.below(7)));
        app.slide(engine.find("LivesRow").child("Slider"), static_cast<float>(1 + choose.below(5)));
    }
    sendNoiseToNobody();
}

// Cards tapped at random; at times none is left and the start shows its notice first.
void LongRun::chooseCategories() {
    std::vector<ObjectRef> cards;
    for (const Category& category : Categories::all()) {
        const ObjectRef card = app.engine().find(category.key);
        if (card && app.drawn(card)) cards.push_back(card);
    }
    if (choose.chance(0.1f)) {
        for (const ObjectRef& card : cards) {
            if (practice.scores.contains(card.name())) app.tap(card);
        }
        app.wait(0.5);
        app.tap("Start");
        app.wait(0.6);
        EXPECT_EQ(app.screen(), ScreenNames::setUp) << "no level without a category";
        app.tap("NoticeClose");
        app.wait(0.6);
    }
    for (const ObjectRef& card : cards) {
        if (choose.chance(0.3f)) app.tap(card);
    }
    if (practice.scores.count() == 0) app.tap(choose.pick(cards));
    app.wait(0.5);  // the cards' faces turn
}

void LongRun::startLevel() {
    const bool askForMicrophone = speaking() && choose.chance(0.15f);
    if (askForMicrophone) app.fixture().device().revoke(AppSession::kMicrophone);
    app.tapAndSettle("Start");
    ASSERT_EQ(app.screen(), param().scene);
    if (askForMicrophone) {
        // The dialog covers the screen until the microphone is allowed.
        app.tap("Allow");
        EXPECT_EQ(app.fixture().device().permissionRequests().back(), AppSession::kMicrophone);
        app.fixture().device().grant(AppSession::kMicrophone);
        app.wait(0.1);
        EXPECT_FALSE(app.engine().find("MicrophoneDialog"));
    }
    levelStarted(askForMicrophone ? ", the microphone asked for" : "");
}

// `how` tells apart starts that leave different things behind: the buttons of the microphone's dialog, if it
// was shown when the screen came, click.
void LongRun::levelStarted(const std::string& how) {
    tally.startLevel();
    tally.present(currentCategory());
    lives = practice.lives;
    length = practice.levelLength;
    levelTurns = 0;
    app.forgetRecordings();
    expectHeldAsFirst(std::string(param().scene) + " with " + std::to_string(practice.answerButtons) +
                      " answers and " + std::to_string(lives) + " lives" + how);
    scoresAsEarned();
}

void LongRun::playLevels() {
    while (!HasFailure()) {
        if (turns >= param().turns || choose.chance(0.02f)) {
            app.tap("Back");  // in the middle of a level: its summary, then the way to the set-up
            app.wait(kSummaryGrows);
            app.tapAndSettle("Menu");
            arriveOnSetUp();
            return;
        }
        if (!playTurn()) continue;
        app.wait(kSummaryGrows);
        EXPECT_EQ(app.engine().find("Stats").scale(), (Vec3{1.25f, 1.25f, 1.0f})) << "the summary is shown";
        EXPECT_EQ(app.fixture().text("NrItemi"), "Exerciții: " + std::to_string(tally.levelItems()));
        if (!afterSummary()) return;
    }
}

bool LongRun::playTurn() {
    ++turns;
    ++levelTurns;
    extras();
    if (param().scene == ScreenNames::understanding) understandTurn();
    if (param().scene == ScreenNames::writing) writeTurn();
    if (speaking()) speakTurn();
    // Frames as a busy or an idle device would have them.
    app.wait(choose.upTo(0.6), choose.pick(std::vector<float>{1.0f / 60, 1.0f / 30, 0.1f}));
    if (choose.chance(0.05f)) sendNoiseToNobody();
    if (!scoresAsEarned()) return false;
    if (levelOver()) return true;
    if (!speaking()) return false;
    // The speaking activity has no lives: the learner ends the level.
    if (levelTurns < 10 || !choose.chance(0.05f)) return false;
    app.tap("Finish");
    return true;
}

void LongRun::understandTurn() {
    UnderstandingActivity& manager =
        *app.engine().find("UnderstandingActivity").getComponent<UnderstandingActivity>();
    std::vector<ObjectRef> wrong;
    for (size_t i = 0; i < manager.buttons.size(); ++i) {
        const ObjectRef& button = manager.buttons[i];
        if (static_cast<int32_t>(i) != manager.rightButton && button.activeSelf() &&
            button.getComponent<Button>()->interactable)
            wrong.push_back(button);
    }
    if (wrong.empty() || choose.chance(0.6f)) {
        app.tap(manager.buttons[static_cast<size_t>(manager.rightButton)]);
        tally.answerRight();
        app.wait(kNextItemComes);
        presentNext(manager.turn.category);
    } else {
        app.tap(choose.pick(wrong));
        tally.answerWrong();
        --lives;
    }
}

void LongRun::writeTurn() {
    WritingActivity& manager = *app.engine().find("WritingActivity").getComponent<WritingActivity>();
    const Answer typed = answerTo(manager);
    if (!typed.text.empty() && isRomanNumeral(typed.text) != manager.roman) app.tap("Layout");
    if (!manager.turn.given.empty()) app.hold("Erase", 0.7);  // the whole answer
    std::vector<ObjectRef> keys;
    for (const std::string& key : keysFor(typed.text)) keys.push_back(app.engine().find(key));
    keys.push_back(app.engine().find("Check"));
    app.tap(keys);
    if (typed.text.empty()) return;  // a check of nothing: asked for an answer, nothing judged
    if (typed.right) {
        tally.answerRight();
        app.wait(kNextItemComes);
        presentNext(manager.turn.category);
    } else {
        tally.answerWrong();
        --lives;
    }
}

// The written form, another form the check accepts, or a wrong answer: the written form with a key more,
// or nothing.
LongRun::Answer LongRun::answerTo(const WritingActivity& manager) {
    const std::string& written = manager.turn.item.written;
    const std::string& category = manager.turn.category;
    const int32_t kind = choose.below(10);
    if (kind < 5) return {written, true};
    if (kind < 7) {
        if (category == CategoryKeys::ore && written.front() == '0') return {written.substr(1), true};
        const size_t wholeLei = written.find(",00 lei");
        if (category == CategoryKeys::bani && wholeLei != std::string::npos) {
            return {written.substr(0, wholeLei) + (choose.chance(0.5f) ? " lei" : ""), true};
        }
        if (category == CategoryKeys::date && written.front() == '0') return {written.substr(1), true};
        return {written, true};
    }
    if (kind < 9) return {written + (isRomanNumeral(written) ? "I" : "0"), false};
    return {"", false};
}

// What the host reports counts for a listening of the item: while the button is held, or just after its
// release; a final result or a mistake ends it, and a partial one is only heard. A listening that heard a
// partial result and gets no final one judges it once the final one is no longer awaited. Some turns report
// with no listening at all, which changes nothing.
void LongRun::speakTurn() {
    SpeakingActivity& bridge = *app.engine().find("SpeakingActivity").getComponent<SpeakingActivity>();
    // Where the last turn's listening is about to stop waiting, it is let go, so that no report falls on
    // the moment it does.
    const double awaitingLeft = awaitingUntil - app.engine().time();
    if (awaitingLeft > 0 && awaitingLeft < 0.5) app.wait(awaitingLeft + 0.2);
    bool listening = awaitingFor == bridge.turn.number && awaitingUntil > app.engine().time();
    const int32_t how = choose.below(10);
    if (how < 3) {
        app.hold("SpeechButton", 0.2);
        EXPECT_EQ(app.hostCalls(), (std::vector<std::string>{"StartListening", "StopListening"}));
        listening = true;  // until its final result
    } else if (how < 9) {
        app.fixture().press("SpeechButton");
        listening = true;
    }
    bool answered = false;
    std::optional<bool> lastPartialSaysIt;  // of the listening still open
    for (int32_t messages = 1 + choose.below(3); messages > 0; --messages) {
        const int32_t kind = choose.below(7);
        const bool saysIt = kind == 1 || kind == 2;
        const bool counts = listening && !answered;
        const bool matching = counts && kind == 2;
        const bool failing = counts && kind == 3;  // a mistake is the recogniser's: it fails nothing
        if (counts && kind <= 1) lastPartialSaysIt = saysIt;
        if (kind >= 2 && kind <= 4) {
            listening = false;
            lastPartialSaysIt.reset();
        }
        if (kind <= 3) {
            app.send(SpeakingActivity::kObjectName, kind <= 1 ? "OnPartialResult" : "OnResult",
                     recognised(choose, bridge.turn.item.spoken, saysIt));
        } else if (kind == 4) {
            app.send(SpeakingActivity::kObjectName, "OnMistake", noise(choose));
        } else if (kind == 5) {
            app.send(SpeakingActivity::kObjectName, "OnLog", recognised(choose, "unu", true));
        } else {
            app.send(SpeakingActivity::kObjectName, "onresult", bridge.turn.item.spoken);
        }
        if (matching) tally.answerRight();
        if (failing) tally.answerWrong();
        answered = answered || matching;
        if (choose.chance(0.5f)) app.frame();  // one a frame, or several in one
    }
    // The finger lifted, where the button is still drawn; a feedback that hid it released it already. A
    // listening still open awaits its final result.
    if (app.drawn("SpeechButton")) app.fixture().release("SpeechButton");
    if (listening && lastPartialSaysIt) {
        app.wait(SpeakingActivity::kFinalResultSeconds + 0.2, 0.1f);
        if (*lastPartialSaysIt) {
            tally.answerRight();
            answered = true;
        } else {
            tally.answerWrong();
        }
        listening = false;
    }
    // A listening of this turn's press awaits from its release; one of an earlier press keeps its time.
    if (listening && how < 9) {
        awaitingFor = bridge.turn.number;
        awaitingUntil = app.engine().time() + SpeakingActivity::kFinalResultSeconds;
    }
    app.wait(kFeedbackPasses, 0.1f);
    if (answered) presentNext(bridge.turn.category);
    app.forgetRecordings();
    if (!levelOver() && choose.chance(0.08f)) {
        app.tap("Next");
        presentNext(bridge.turn.category);
    }
}

void LongRun::presentNext(const std::string& category) {
    if (length == kWithoutEnd || tally.levelItems() < length) tally.present(category);
}

bool LongRun::levelOver() {
    Engine& engine = app.engine();
    if (speaking()) return engine.find("SpeakingActivity").getComponent<SpeakingActivity>()->turn.levelOver;
    if (param().scene == ScreenNames::writing)
        return engine.find("WritingActivity").getComponent<WritingActivity>()->turn.levelOver;
    return engine.find("UnderstandingActivity").getComponent<UnderstandingActivity>()->turn.levelOver;
}

void LongRun::extras() {
    const std::vector<std::string> controls =
        speaking() ? std::vector<std::string>{"ShowAnswer"}
                   : std::vector<std::string>{"Repeat", "ShowWords", "Hint", "Layout"};
    if (!choose.chance(0.15f)) return;
    const std::string& control = choose.pick(controls);
    if (!app.drawn(control)) return;
    app.tap(control);
    // An item whose answer was shown no longer scores at the first try.
    if (control == "Hint") tally.answerWrong();
}

bool LongRun::afterSummary() {
    if (choose.chance(0.2f)) {
        app.tap("OpenChart");
        app.wait(0.5);
        const int32_t drawnOnce = app.engine().liveObjectCount();
        app.tap("ChartClose");
        app.tap("OpenChart");
        app.wait(0.5);
        EXPECT_EQ(app.engine().liveObjectCount(), drawnOnce) << "the chart draws itself anew";
        app.tap("ChartClose");
    }
    if (choose.chance(0.5f)) {
        app.tap("Restart");
        app.wait(AppSession::kTransitionSeconds);
        EXPECT_EQ(app.screen(), param().scene);
        tally.clear();  // the new level is scored on its own
        levelStarted();
        return true;
    }
    app.tapAndSettle("Menu");
    arriveOnSetUp();
    return false;
}

std::string LongRun::currentCategory() {
    Engine& engine = app.engine();
    if (speaking()) return engine.find("SpeakingActivity").getComponent<SpeakingActivity>()->turn.category;
    if (param().scene == ScreenNames::writing)
        return engine.find("WritingActivity").getComponent<WritingActivity>()->turn.category;
    return engine.find("UnderstandingActivity").getComponent<UnderstandingActivity>()->turn.category;
}

bool LongRun::scoresAsEarned() {
    bool earned = practice.itemsPresented == tally.levelItems() && app.engine().log().errorCount() == 0;
    for (const std::string& key : practice.scores.keys()) {
        const CategoryScore& score = *practice.scores.find(key);
        const CategoryScore expected = tally.score(key);
        earned = earned && score.rightFirstTry == expected.rightFirstTry &&
                 score.presented == expected.presented && score.rightFirstTry <= score.presented;
    }
    for (const auto& [key, expected] : tally.scores()) earned = earned && practice.scores.contains(key);
    if (earned) return true;
    std::string scores;
    for (const std::string& key : practice.scores.keys()) {
        const CategoryScore& score = *practice.scores.find(key);
        const CategoryScore expected = tally.score(key);
        scores += " " + key + " " + std::to_string(score.rightFirstTry) + "/" +
                  std::to_string(score.presented) + " (earned " + std::to_string(expected.rightFirstTry) +
                  "/" + std::to_string(expected.presented) + ")";
    }
    ADD_FAILURE() << "after " << turns << " turns: " << practice.itemsPresented << " items in the level, "
                  << tally.levelItems() << " presented;" << scores
                  << "; errors:" << ::testing::PrintToString(app.engine().log().errorLines());
    return false;
}

void LongRun::expectHeldAsFirst(const std::string& where) {
    const HeldCounts held = HeldCounts::of(app.engine());
    const auto [first, isFirst] = firstHeld.emplace(where, held);
    if (!isFirst) {
        EXPECT_EQ(held, first->second) << "on the " << where << " after " << turns << " turns";
    }
}

// Messages for objects or methods that do not exist, with any text: dropped, whatever screen is shown. At
// times the app also goes to the background and comes back.
void LongRun::sendNoiseToNobody() {
    if (choose.chance(0.2f)) {
        app.engine().notifyFocus(false);
        app.engine().notifyPause(true);
        app.frame();
        EXPECT_EQ(app.fixture().device().sleepPolicy(), SleepPolicy::SystemSetting);
        app.engine().notifyPause(false);
        app.engine().notifyFocus(true);
        app.frame();
        EXPECT_EQ(app.fixture().device().sleepPolicy(), SleepPolicy::NeverSleep);
    }
    // One draw after the other, as written: the order of a call's arguments is the compiler's.
    const std::string_view nobody = choose.chance(0.5f) ? "Nimeni" : SpeakingActivity::kObjectName;
    app.send(nobody, "Spune", noise(choose));
    if (app.screen() != ScreenNames::speaking) {
        app.send(SpeakingActivity::kObjectName, "OnResult", noise(choose));
    }
    app.frame();
}

TEST_P(LongRun, KeepsTheScoresTheAnswersEarnAndHoldsNoMoreFromLevelToLevel) { run(); }

INSTANTIATE_TEST_SUITE_P(Activities, LongRun,
                         ::testing::Values(LongRunCase{"intelege", "Intelege", 2000, 11},
                                           LongRunCase{"scrie", "Scrie", 2000, 12},
                                           LongRunCase{"vorbeste", "Vorbeste", 2000, 13}),
                         [](const ::testing::TestParamInfo<LongRunCase>& run) {
                             return std::string(run.param.scene);
                         });

}  // namespace
}  // namespace numerale
