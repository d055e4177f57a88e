/*
 * Drives a spoken-number exercise from the outside: a test opens the screen, fixes the item, holds
 * the button and sends the texts a host's speech recogniser would send, with alternatives parted
 * by "~" and the best guess first. It then checks the score, labels, marks, clips and calls made
 * to the host. Waits are passed by advancing the fixture's clock, so expectations depend on the
 * exact seconds elapsed. hostCalls() empties the list it returns, while clips and log lines pile
 * up, so the order of reads matters. A turn starts with scoring on, and the first failed answer
 * turns it off until the next item.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "activities/SpeakingScreen.h"
#include "activities/SpeechButton.h"
#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "platform/text/Utf8.h"
#include "support/ActivityScreen.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// From the match to the next item: the clip and 0.3 s; from a failure to the button's return: the clip and
// 0.2 s.
constexpr double kSuccessWait = 1.8;
// Both constants leave 1.5 s for the clip: 1.8 - 0.3 and 1.7 - 0.2. Several tests stop 0.05 s
// short of a wait and then step 0.1 s on, so a changed clip length or pause must be carried over
// here.
constexpr double kFailureWait = 1.7;

using SpeakingActivityStart = SpeakingScreen;

// The suite name is an alias of the shared fixture class, which groups the tests in the output
// without a class of its own. The log is compared as a whole list, so one more line written while
// opening fails this test.
TEST_F(SpeakingActivityStart, NamesItsObjectCountsAShowsAndSpeaksTheFirstItem) {
    open();
    ASSERT_TRUE(fixture.engine().find("SpeakingActivity"));
    EXPECT_FALSE(fixture.engine().find("Bridge"));
    EXPECT_EQ(fixture.speech().locale(), "ro-RO");
    EXPECT_THAT(fixture.logLines(), ElementsAre("Started"));
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(numere().presented, 1);
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_EQ(bridge().turn.category, "Numere");
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_EQ(fixture.text("Title"), bridge().turn.item.written);
    // Spoken in lower case: some voices spell a word in capitals letter by letter.
    EXPECT_THAT(fixture.speech().spoken(), ElementsAre(bridge().turn.item.wordsAloud()));
    fixture.advance(SpeakingActivity::kTitleSeconds);
    EXPECT_EQ(fixture.scale("Title"), (Vec3{1, 1, 1}));
    EXPECT_TRUE(speechButton.activeSelf());
    EXPECT_FALSE(halo.activeSelf());
    EXPECT_EQ(fixture.text("SpeechCaption"), "Ține apăsat și vorbește");
}

// What each mode of the set-up makes of an item, presented and then answered right.
struct SpeakingModeCase {
    // Put into the practice before the screen opens, because opening already presents the first
    // item.
    Mode mode;
    // Whether one utterance, rather than none, has been made by the time the title has finished
    // moving.
    bool spokenAtOnce;
    // Whether the title stands at scale 1 rather than 0 before the answer. The prompt card is
    // expected to be active in exactly the opposite case.
    bool shownAtOnce;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type it prints. Without it a failing case would be reported as raw bytes.
void PrintTo(const SpeakingModeCase& c, std::ostream* os) { *os << label(c.mode); }

class SpeakingMode : public SpeakingScreen, public ::testing::WithParamInterface<SpeakingModeCase> {};

// Each mode passes the same steps: opening, a repeat on request, then a right answer. Whatever was
// hidden or silent at first, the title must end at full scale and the prompt must be gone.
TEST_P(SpeakingMode, PresentsTheItemAsTheModeSaysAndShowsAndSaysItOnceAnswered) {
    practice.mode = GetParam().mode;
    open();
    answerIs(8);
    fixture.advance(SpeakingActivity::kTitleSeconds);
    EXPECT_EQ(fixture.speech().spoken().size(), GetParam().spokenAtOnce ? 1u : 0u);
    EXPECT_EQ(title.scale().x, GetParam().shownAtOnce ? 1.0f : 0.0f);
    EXPECT_EQ(bridge().prompt->object().activeSelf(), !GetParam().shownAtOnce) << "no empty card";
    // The repeat speaks the item set by answerIs(), not the one presented on opening. It also
    // makes back() valid in Read mode, where nothing has been spoken up to here.
    bridge().repeat();  // "Ascultă"
    EXPECT_EQ(fixture.speech().spoken().back(), "opt");

    listen();
    send("OnResult", "opt");
    fixture.advance(SpeakingActivity::kTitleSeconds);
    EXPECT_EQ(title.scale().x, 1.0f) << "shown once answered";
    EXPECT_EQ(fixture.speech().spoken().back(), "opt") << "said once answered";
    EXPECT_FALSE(bridge().prompt->object().activeSelf());
}

// Audio, for example, expects one utterance, a title at scale 0 and an active prompt; Read expects
// no utterance, a title at scale 1 and no prompt.
INSTANTIATE_TEST_SUITE_P(Modes, SpeakingMode,
                         ::testing::Values(SpeakingModeCase{Mode::Read, false, true},
                                           SpeakingModeCase{Mode::Both, true, true},
                                           SpeakingModeCase{Mode::Audio, true, false}));

using Examination = SpeakingScreen;

// The alternatives are tried in order: "optzeci" is 80, "Opt sute" is 800, and "opt" is 8, which
// matches. The label therefore shows "opt", neither the best guess at the front nor the later "8"
// that names the same value.
TEST_F(Examination, TheFirstAlternativeThatNamesTheItemScoresIsShownAsHeardAndStopsListening) {
    open();
    answerIs(8);  // opt
    listen();
    send("OnResult", "optzeci~Opt sute~opt~8");
    EXPECT_EQ(fixture.text("Results"), "opt");
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));  // the learner still holds the button
    EXPECT_FALSE(speechButton.activeSelf());
    // Either success clip may be chosen, but exactly one must have been played.
    EXPECT_THAT(clipsPlayed(), ElementsAre(::testing::AnyOf("bravo", "excelent")));
}

struct MatchCase {
    // The value of the item to be said.
    int32_t n;
    // The raw text of one final result, which may hold several alternatives parted by "~".
    const char* recognized;
    // Whether some alternative names n. It decides both the score and whether scoring stays on,
    // since a miss turns it off.
    bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << "'" << c.recognized << "' for " << c.n; }

class Matching : public SpeakingScreen, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, ReadsEachAlternativeAsTheValueItNames) {
    open();
    // Replacing the item after opening keeps the turn's scoring flag as the presentation set it,
    // so this answer counts as a first attempt.
    bridge().turn.item = ItemBuilders::wholeNumberItem(GetParam().n, Difficulty::Medium);
    listen();
    send("OnResult", GetParam().recognized);
    EXPECT_EQ(numere().rightFirstTry, GetParam().matches ? 1 : 0);
    EXPECT_EQ(bridge().turn.scoring, GetParam().matches);
}

// The matching cases cover words, digits, capitals, missing diacritics and a number inside a
// sentence. The others guard against comparing by prefix or substring: "210" begins with 21,
// "optzeci" (80) with "opt", and "treisprezece" (13) with "trei". "21 sau 22" names two values, so
// it does not count as 21.
INSTANTIATE_TEST_SUITE_P(
    Alternatives, Matching,
    ::testing::Values(MatchCase{21, "douăzeci și unu", true}, MatchCase{21, "21", true},
                      MatchCase{21, "cred că e 21", true}, MatchCase{21, "DOUAZECI SI UNU", true},
                      MatchCase{21, "210", false}, MatchCase{21, "douăzeci și doi", false},
                      MatchCase{21, "21 sau 22", false}, MatchCase{8, "opt", true}, MatchCase{8, "OPT", true},
                      MatchCase{8, "optzeci", false}, MatchCase{8, "optsprezece", false},
                      MatchCase{8, "0~o p t~nu știu", false}, MatchCase{3, "treisprezece", false},
                      MatchCase{7, "ȘAPTE", true}, MatchCase{7, "şapte", true},  // the cedilla letter
                      MatchCase{2, "două sute", false}, MatchCase{1, "", false}));

TEST_F(Examination, AFinalResultWithoutAMatchStopsListeningAndFailsTheItemWhichStays) {
    open();
    answerIs(8);
    const std::string written = fixture.text("Title");
    listen();
    // Both alternatives name 7 while the item is 8, so the whole result is a miss and the first
    // alternative is the one displayed.
    send("OnResult", "7~șapte");
    EXPECT_EQ(fixture.text("Results"), "7") << "the best guess";
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    EXPECT_FALSE(bridge().turn.scoring);
    EXPECT_THAT(clipsPlayed(), ElementsAre("gresit"));
    EXPECT_FALSE(speechButton.activeSelf());

    // The checks fall at 1.65 s and 1.75 s, on either side of the 1.7 s after which the button
    // returns.
    fixture.advance(kFailureWait - 0.05);
    EXPECT_FALSE(speechButton.activeSelf());
    fixture.advance(0.1);
    EXPECT_TRUE(speechButton.activeSelf());
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(bridge().turn.item.written, "8");

    // A later match moves on without scoring.
    listen();
    // The item was failed before, so its match leads to the next item but leaves rightFirstTry at
    // 0. The new turn then has scoring on again.
    send("OnResult", "opt");
    EXPECT_EQ(numere().rightFirstTry, 0);
    fixture.advance(kSuccessWait);
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(numere().presented, 2);
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_TRUE(bridge().turn.scoring);
}

// A recogniser adds to what it has heard so far: "paisprezece", then "paisprezece mii". Only the final result
// is an answer.
TEST_F(Examination, APartialResultIsShownButNeverJudged) {
    open();
    answerIs(14);
    listen();
    // Both alternatives name 14, the item's own value, yet neither the score nor the button may
    // change on a partial result.
    send("OnPartialResult", "paisprezece~14");
    EXPECT_EQ(fixture.text("Results"), "paisprezece");
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_THAT(clipsPlayed(), IsEmpty());
    EXPECT_TRUE(speechButton.activeSelf());
    // The final text names 14000, so the item fails although the partial result before it would
    // have matched. Judging early would have scored an unfinished number.
    send("OnResult", "paisprezece mii~14000");
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_FALSE(bridge().turn.scoring);
    EXPECT_THAT(clipsPlayed(), ElementsAre("gresit"));
    EXPECT_EQ(fixture.text("Results"), "paisprezece mii");
}

struct LastPartialCase {
    // Sent in this order within one listening; each replaces the one before as the candidate
    // answer.
    std::vector<std::string> partials;
    // Whether the last partial result names 6, the item's value.
    bool right;
};

void PrintTo(const LastPartialCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.partials); }

class LastPartial : public SpeakingScreen, public ::testing::WithParamInterface<LastPartialCase> {};

// A recogniser that sends no final result after the release: once it is no longer awaited, the last result
// heard is the answer, and the host, told to stop at the release, is told nothing more.
TEST_P(LastPartial, IsJudgedWhenNoFinalResultComesAfterTheRelease) {
    open();
    answerIs(6);
    listen();
    for (const std::string& partial : GetParam().partials) send("OnPartialResult", partial);
    fixture.release("SpeechButton");
    // Reading the calls here also clears them, which lets the last check of the test prove that
    // judging the partial result sends no second stop.
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    // The two steps end 0.1 s before and 0.1 s after the limit of the wait for a final result.
    fixture.advance(SpeakingActivity::kFinalResultSeconds - 0.1);
    EXPECT_THAT(clipsPlayed(), IsEmpty()) << "the final result is still awaited";
    fixture.advance(0.2);
    EXPECT_EQ(numere().rightFirstTry, GetParam().right ? 1 : 0);
    EXPECT_EQ(bridge().turn.scoring, GetParam().right);
    // The failure clip is named twice because both branches of the conditional operator need a
    // common type: a two-argument AnyOf matches the type of the other branch, while a plain string
    // would not.
    EXPECT_THAT(clipsPlayed(), ElementsAre(GetParam().right ? ::testing::AnyOf("bravo", "excelent")
                                                            : ::testing::AnyOf("gresit", "gresit")));
    EXPECT_THAT(hostCalls(), IsEmpty());
}

// The first case ends on 6 after a 7 and is right. The second passes through 6 but ends on
// "șaisprezece", 16, and is wrong. In the third the match is the second alternative of the only
// partial result.
INSTANTIATE_TEST_SUITE_P(Partials, LastPartial,
                         ::testing::Values(LastPartialCase{{"șapte", "șase"}, true},
                                           LastPartialCase{{"șase", "șaisprezece"}, false},
                                           LastPartialCase{{"hm~șase"}, true}));

// "șase" is the right answer to 6, so if it outlived the first listening it would score when the
// second one's wait runs out. Nothing heard in the second listening means nothing is judged: no
// clip plays and scoring stays on.
TEST_F(Examination, AListeningAgainForgetsThePartialResultsOfTheOneBefore) {
    open();
    answerIs(6);
    listen();
    send("OnPartialResult", "șase");
    fixture.release("SpeechButton");
    listen();
    fixture.release("SpeechButton");
    fixture.advance(SpeakingActivity::kFinalResultSeconds + 0.1);
    EXPECT_THAT(clipsPlayed(), IsEmpty());
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_EQ(numere().rightFirstTry, 0);
}

// Recognisers confuse "doi" and "două": the value said in the other gender is right, and the item's words
// show how it is said, a while longer before the next item.
TEST_F(Examination, AnAnswerInTheOtherGenderIsRightAndShowsTheWords) {
    open();
    bridge().turn.item = ItemBuilders::wholeNumberItem(2, Difficulty::Medium);
    listen();
    send("OnResult", "două");
    EXPECT_EQ(numere().rightFirstTry, 1);
    // Half a second is enough for the hint panel to grow to full scale.
    fixture.advance(0.5);
    EXPECT_EQ(fixture.text("HintWords"), "Doi");
    EXPECT_EQ(hintPanel.scale(), (Vec3{1, 1, 1}));
    // With the 0.5 s already passed, this reaches 1.8 + kCorrectionSeconds - 0.05 s after the
    // answer, just before the next item is due. The 0.1 s that follows crosses that point.
    fixture.advance(kSuccessWait - 0.5 + SpeakingActivity::kCorrectionSeconds - 0.05);
    EXPECT_EQ(practice.itemsPresented, 1);
    fixture.advance(0.1);
    EXPECT_EQ(practice.itemsPresented, 2);

    listen();
    // The next item has replaced the 2, so it is set again to compare the two genders on the same
    // value.
    bridge().turn.item = ItemBuilders::wholeNumberItem(2, Difficulty::Medium);
    fixture.advance(1.0);  // the panel has shrunk away
    send("OnResult", "doi");
    fixture.advance(0.5);
    EXPECT_EQ(hintPanel.scale(), (Vec3{0, 0, 0})) << "said as it is said: nothing to show";
}

// Where the agreement is what is practised, a count in the other gender or with its "de" wrong is wrong, and
// the item's words show how it is said.
TEST_F(Examination, ACountInTheOtherGenderOrWithItsDeWrongIsWrongAndShowsTheWords) {
    open();
    // The activity's usual category here is "Numere", where the other gender was accepted for a
    // plain number. This test pairs the counting category with a counted item.
    bridge().turn.category = "Numarare";
    const CountedNoun& books = *CountedNouns::find("carte");
    // The noun is feminine and 21 takes "de", so the right form is "douăzeci și una de cărți". The
    // first phrase has the masculine "unu"; the second has the right gender but lacks "de".
    for (const char* said : {"douăzeci și unu de cărți", "douăzeci și una cărți"}) {
        bridge().turn.item = ItemBuilders::countedItem({21, &books});
        listen();
        send("OnResult", said);
        fixture.advance(0.5);
        EXPECT_FALSE(bridge().turn.scoring) << said;
        EXPECT_EQ(fixture.text("HintWords"), "Douăzeci și una de cărți") << said;
        // Together with the 0.5 s above this outlasts the failure wait, so the button is back for
        // the next listening.
        fixture.advance(3);
    }
    // The expectation below is relative to this count, so it checks one step forward whatever the
    // total is after the loop.
    const auto presented = practice.itemsPresented;
    listen();
    send("OnResult", "douăzeci și una de cărți");
    fixture.advance(kSuccessWait + 0.1);
    EXPECT_EQ(practice.itemsPresented, presented + 1) << "said as it is said: right, the next item";
}

TEST_F(Examination, APartialResultWithoutAMatchIsOnlyShownAndAnUnknownMessageChangesNothing) {
    open();
    answerIs(8);
    listen();
    // A trailing "~" leaves an empty last alternative, which must not displace the first one from
    // the label.
    send("OnPartialResult", "doi~");
    send("OnPartialResult", "șapte~");
    EXPECT_EQ(fixture.text("Results"), "șapte") << "the latest result alone";
    // The text contains "opt", the right answer, so it would score if an unknown method's text
    // were read as a result.
    send("OnLog", "RmsChanged~opt");
    EXPECT_EQ(fixture.text("Results"), "șapte");
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_THAT(clipsPlayed(), IsEmpty());
    EXPECT_TRUE(speechButton.activeSelf());
    // The unknown one is dropped, with a line that says so.
    EXPECT_THAT(fixture.logLines(),
                ElementsAre("Started", "Host message OnLog dropped: SpeakingActivity has no such method"));
}

// The alternative number i of a long result, told apart by letters of no number's words: it names nothing.
std::string noise(int i) {
    std::string tag;
    // Writes i in base 6 with the lowest digit first, using the six letters as digits: 0 gives "q"
    // through the tag.empty() condition, 6 gives "qw" and 7 gives "ww". Each i gets a different
    // tag, so no two alternatives are equal.
    for (int rest = i; rest > 0 || tag.empty(); rest /= 6) tag += "qwykjh"[rest % 6];
    // The padding makes each alternative just over 400 bytes, and the last letter takes two bytes
    // in UTF-8, so the text is not plain ASCII.
    return tag + std::string(400, '#') + "ă";
}

TEST_F(Examination, AHugeResultIsReadToItsMatchAndAHugeAlternativeIsShownShortened) {
    open();
    answerIs(8);
    constexpr int kAlternatives = 5000;  // two megabytes
    std::string recognized;
    for (int i = 0; i < kAlternatives; ++i) recognized += noise(i) + "~";
    listen();
    // The match is alternative number 5001, with one more behind it. It must be reached despite
    // the length and shown as it was heard, in capitals.
    send("OnResult", recognized + "OPT~nouă");
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_EQ(fixture.text("Results"), "OPT");

    fixture.advance(kSuccessWait);
    EXPECT_EQ(fixture.text("Results"), "") << "cleared with the next item";
    answerIs(8);
    std::string huge;
    for (int i = 0; i < 500'000; ++i) huge += "ș";  // a megabyte, no separator
    listen();
    send("OnResult", huge);
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    EXPECT_FALSE(bridge().turn.scoring);
    // The limit counts code points, not bytes. Each "ș" takes two bytes, so cutting by bytes would
    // keep half as many letters or split one. The ellipsis comes on top of the limit.
    std::string shown;
    for (size_t i = 0; i < SpeakingActivity::kShownResultCodePoints; ++i) shown += "ș";
    EXPECT_EQ(fixture.text("Results"), shown + "…");
    EXPECT_THAT(errorLines(), IsEmpty());
}

// Both names differ slightly from real callbacks and carry the right answer, so a looser
// comparison would show or score it. Each is dropped with a log line of its own.
TEST_F(Examination, CallbackNamesAreCaseSensitive) {
    open();
    answerIs(8);
    listen();
    send("onResult", "opt");
    send("OnPartialResults", "opt");
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_EQ(fixture.text("Results"), "");
    EXPECT_THAT(fixture.logLines(), ElementsAre("Started", HasSubstr("dropped"), HasSubstr("dropped")));
}

using Feedback = SpeakingScreen;

TEST_F(Feedback, ASuccessHidesTheButtonForTheClipAndAPauseThenPresentsTheNextItem) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    // The checks at 1.75 s and 1.85 s enclose the 1.8 s wait, so the button's return and the new
    // item are tied to the same moment.
    fixture.advance(kSuccessWait - 0.05);
    EXPECT_FALSE(speechButton.activeSelf());
    EXPECT_EQ(practice.itemsPresented, 1);
    fixture.advance(0.1);
    EXPECT_TRUE(speechButton.activeSelf());
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(numere().presented, 2);
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_THAT(fixture.logLines(), ElementsAre("Started", "Loaded"));
    // The new item's words are spoken at once, while the title shrinks with the old written form.
    EXPECT_EQ(fixture.speech().spoken().back(), bridge().turn.item.wordsAloud());
}

// The recogniser heard nothing, had no network or no microphone: the host says so, and nothing is judged.
TEST_F(Feedback, AFailureOfTheRecogniserJudgesNothingAndTheItemWaitsToBeTriedAgain) {
    for (const char* failure : {"no-speech", "network", "aborted", "audio-capture", ""}) {
        // GoogleTest calls SetUp() once before the test body, so it is called again to give each
        // failure a fresh state. It must therefore bear being repeated without a TearDown() in
        // between.
        SetUp();
        open();
        answerIs(8);
        listen();
        // Taken before the failure is sent, so that only a clip caused by the failure would change
        // the count.
        const size_t clips = clipsPlayed().size();
        send("OnMistake", failure);
        EXPECT_TRUE(bridge().turn.scoring) << failure;
        EXPECT_THAT(hostCalls(), IsEmpty()) << failure;
        EXPECT_EQ(clipsPlayed().size(), clips) << failure;
        EXPECT_FALSE(wrongMark.activeSelf()) << failure;
        EXPECT_TRUE(speechButton.activeSelf()) << failure;
        EXPECT_FALSE(halo.activeSelf()) << failure;
        // The item is entered neither among the missed ones nor in the review history, because the
        // learner has not been judged on it.
        EXPECT_TRUE(practice.missed.empty()) << failure;
        EXPECT_EQ(practice.history.reviews().items().size(), 0u) << failure;

        listen();
        send("OnResult", "opt");
        EXPECT_EQ(numere().rightFirstTry, 1) << failure << ": tried again, right at the first attempt";
    }
}

TEST_F(Feedback, AMatchDuringAFailureKeepsTheButtonHiddenUntilTheNextItem) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "nouă");
    fixture.advance(0.5);
    // Called directly because the failure has hidden the button that would normally be pressed.
    bridge().startListening();
    send("OnResult", "opt");
    // Where the failure would have shown the button again.
    fixture.advance(kFailureWait - 0.5);
    EXPECT_FALSE(speechButton.activeSelf());
    fixture.advance(kSuccessWait);
    EXPECT_TRUE(speechButton.activeSelf());
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(numere().rightFirstTry, 0);
}

// What may follow a match of the same item while the button is held.
struct AfterMatchCase {
    // Used only to label the case in the test output.
    const char* name;
    // The name of the callback sent to the bridge after the match.
    const char* method;
    // The argument passed with that callback.
    const char* text;
};

void PrintTo(const AfterMatchCase& c, std::ostream* os) { *os << c.name; }

class AnsweredItem : public SpeakingScreen, public ::testing::WithParamInterface<AfterMatchCase> {};

TEST_P(AnsweredItem, IsFinalScoredOnceNeverFailedAndFollowedByTheNextItem) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    const std::string results = fixture.text("Results");
    // The late callback arrives in the middle of the success wait. The later step of 1.3 s
    // completes the original 1.8 s, so a callback that restarted the wait would delay the next
    // item and fail the test.
    fixture.advance(0.5);
    send(GetParam().method, GetParam().text);

    EXPECT_EQ(fixture.text("Results"), results);
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));  // at the match, once
    EXPECT_EQ(clipsPlayed().size(), 1u);
    fixture.advance(kSuccessWait - 0.5);
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_EQ(numere().presented, 2);
    EXPECT_TRUE(speechButton.activeSelf());
    EXPECT_EQ(clipsPlayed().size(), 1u);
}

// The cases cover what a late callback could spoil: counting the match twice, failing an answered
// item, treating it as a recogniser failure, or overwriting the shown result.
INSTANTIATE_TEST_SUITE_P(LateCallbacks, AnsweredItem,
                         ::testing::Values(AfterMatchCase{"MatchingFinalResult", "OnResult", "opt~opt sute"},
                                           AfterMatchCase{"FinalResultWithoutAMatch", "OnResult",
                                                          "optsprezece~nouă"},
                                           AfterMatchCase{"AMistake", "OnMistake", "ERROR_SPEECH_TIMEOUT"},
                                           AfterMatchCase{"APartialResult", "OnPartialResult", "opt"}));

TEST_F(Feedback, TheNextItemTakesResultsOfItsOwnListeningOnly) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    fixture.advance(kSuccessWait);
    answerIs(3);
    // A wrong answer sent before the new item has its own listening must leave scoring on. The
    // same text sent after listen() is judged and fails the item, which shows that the listening
    // makes the difference.
    send("OnResult", "patru");  // no listening of this item asked for it
    EXPECT_TRUE(bridge().turn.scoring);
    listen();
    send("OnResult", "patru");
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    EXPECT_FALSE(bridge().turn.scoring);
}

TEST_F(Feedback, ALateFinalResultOfAnAnsweredItemDoesNotFailTheNextOne) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");  // the success hides the held button: its release is forced
    // This read empties the list, so the later check sees only calls caused by the stray result.
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    fixture.advance(kSuccessWait);
    ASSERT_EQ(practice.itemsPresented, 2);
    send("OnResult", "opt sute");  // another result of that listening, after the next item came
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_EQ(clipsPlayed().size(), 1u);
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_TRUE(speechButton.activeSelf());
}

TEST_F(Feedback, AFinalResultAfterTheReleaseIsAwaitedAndJudged) {
    open();
    answerIs(6);
    listen();
    send("OnPartialResult", "hm");
    fixture.release("SpeechButton");
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
    // Well within the wait for a final result, so "șase" is judged in place of the partial "hm".
    fixture.advance(0.3);
    send("OnResult", "șase");
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_THAT(hostCalls(), IsEmpty()) << "already told to stop";
}

TEST_F(Feedback, AFinalResultIsAwaitedAFewSecondsAtMost) {
    open();
    answerIs(6);
    listen();
    fixture.release("SpeechButton");
    // Nothing was heard before the wait ran out, so there is no partial result to judge. Both the
    // result and the failure notice that follow must then be ignored.
    fixture.advance(SpeakingActivity::kFinalResultSeconds + 0.1);
    send("OnResult", "șase");
    send("OnMistake", "no-speech");
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_TRUE(bridge().turn.scoring);
    EXPECT_THAT(clipsPlayed(), IsEmpty());
}

TEST_F(Feedback, RightAndWrongAreShownWhileTheirClipPlays) {
    open();
    EXPECT_FALSE(rightMark.activeSelf());
    EXPECT_FALSE(wrongMark.activeSelf());
    answerIs(8);
    listen();
    send("OnResult", "nouă");
    EXPECT_TRUE(wrongMark.activeSelf());
    EXPECT_FALSE(rightMark.activeSelf());
    fixture.advance(kFailureWait);
    EXPECT_FALSE(wrongMark.activeSelf());
    listen();
    // The second attempt no longer scores, but it still gets the mark for a right answer; feedback
    // does not depend on the scoring flag.
    send("OnResult", "opt");
    EXPECT_TRUE(rightMark.activeSelf());
    EXPECT_FALSE(wrongMark.activeSelf());
    fixture.advance(kSuccessWait);
    EXPECT_FALSE(rightMark.activeSelf());
}

using Controls = SpeakingScreen;

TEST_F(Controls, NextDuringAWaitPresentsAnItemWithAUsableButton) {
    // The first round sends the right answer "opt" and the second a wrong one, so next() cuts
    // short a success wait and then a failure wait.
    for (const char* failure : {"", "nouă"}) {
        open();
        answerIs(8);
        listen();
        fixture.release("SpeechButton");
        send("OnResult", *failure ? failure : "opt");
        fixture.advance(0.5);
        bridge().next();
        fixture.step();
        EXPECT_TRUE(speechButton.activeSelf()) << "after " << (*failure ? "a failure" : "a success");
        EXPECT_EQ(practice.itemsPresented, 2);
        // The cut wait had at most 1.3 s left, so 1.8 s passes its old end. A count above 2 would
        // mean that it still ran and presented an item of its own.
        fixture.advance(kSuccessWait);
        EXPECT_EQ(practice.itemsPresented, 2) << "the ended wait presented nothing";
        EXPECT_TRUE(speechButton.activeSelf());
        // Discards the earlier calls so that the check below sees one press and one release alone.
        hostCalls();
        fixture.press("SpeechButton");
        fixture.release("SpeechButton");
        EXPECT_THAT(hostCalls(), ElementsAre("StartListening", "StopListening"));
    }
}

TEST_F(Controls, ShowAnswerShowsTheCapitalisedWordsAndNextHidesThemWhileTheTitleTurns) {
    open();
    bridge().turn.item = ItemBuilders::wholeNumberItem(21, Difficulty::Medium);
    // Turned on explicitly so that the later check can tell whether showing the words took the
    // score away.
    bridge().turn.scoring = true;
    bridge().showWords();
    EXPECT_EQ(fixture.text("HintWords"), "Douăzeci și unu");
    // Halfway through the panel's growth, which takes half a second; the tolerance allows for the
    // size of a clock step.
    fixture.advance(0.25);
    EXPECT_NEAR(hintPanel.scale().x, 0.5f, 0.05f);
    fixture.advance(0.3);
    EXPECT_EQ(hintPanel.scale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(bridge().turn.scoring);

    bridge().next();
    // The title turns in two halves, shrinking for kTitleSeconds and then growing for as long. The
    // new text is already in place at scale 0, so the change is not visible. The panel shrinks at
    // the same time but more slowly, and is gone by the end of the second half.
    fixture.advance(SpeakingActivity::kTitleSeconds);
    EXPECT_EQ(fixture.scale("Title"), (Vec3{0, 0, 0}));
    EXPECT_EQ(fixture.text("Title"), bridge().turn.item.written);
    EXPECT_NEAR(hintPanel.scale().x, 0.4f, 0.05f);
    fixture.advance(SpeakingActivity::kTitleSeconds);
    EXPECT_EQ(fixture.scale("Title"), (Vec3{1, 1, 1}));
    EXPECT_EQ(hintPanel.scale(), (Vec3{0, 0, 0}));
}

TEST(SpeakingActivityText, CapitalizeFirstUpperCasesTheFirstLetterOnly) {
    EXPECT_EQ(ItemBuilders::capitalizeFirst("douăzeci și unu"), "Douăzeci și unu");
    // "ș" takes two bytes in UTF-8, so upper-casing only the first byte could not produce "Ș".
    EXPECT_EQ(ItemBuilders::capitalizeFirst("șapte"), "Șapte");
    EXPECT_EQ(ItemBuilders::capitalizeFirst(""), "");
}

TEST_F(Controls, AFailureToPostIsLoggedAndTheActivityGoesOn) {
    open();
    // Makes one coming post fail with this message, which the activity must put in its log line.
    fixture.host().failNext(HeadlessHostActivity::Step::Post, "fără activitate");
    fixture.press("SpeechButton");
    EXPECT_THAT(errorLines(), ElementsAre("StartListening not posted: fără activitate"));
    fixture.host().failNext(HeadlessHostActivity::Step::PlayerClass, "fără clasă");
    fixture.release("SpeechButton");
    // Error lines pile up, so the first one is expected again together with the new one.
    EXPECT_THAT(errorLines(), ElementsAre("StartListening not posted: fără activitate",
                                          "StopListening not posted: fără clasă"));
    // Handles taken from the host must be given back on the failing paths as well, or each failed
    // post would leave one held.
    EXPECT_EQ(fixture.host().heldHandles(), 0);

    // A failed start must not leave the activity believing that it is listening: the next press
    // has to post again and its result has to count.
    fixture.press("SpeechButton");
    EXPECT_THAT(hostCalls(), ElementsAre("StartListening"));
    answerIs(8);
    send("OnResult", "opt");
    EXPECT_EQ(numere().rightFirstTry, 1);
}

TEST_F(Controls, FinishLevelDuringASuccessEndsItsWaitAndThenNothingScores) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    // The answer is already scored, but its wait is still running and would otherwise present
    // another item behind the summary.
    bridge().finishLevel();
    fixture.advance(kSuccessWait);
    EXPECT_EQ(practice.itemsPresented, 1) << "no item behind the summary";
    EXPECT_EQ(numere().presented, 1);
    EXPECT_EQ(numere().rightFirstTry, 1);
    // After the level is finished, listening, results and next() must all leave the counts alone,
    // even though "opt" is the right answer to the item that was last asked.
    bridge().startListening();
    send("OnResult", "opt");
    bridge().next();
    fixture.step();
    EXPECT_EQ(practice.itemsPresented, 1);
    EXPECT_EQ(numere().rightFirstTry, 1);
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 1");
}

TEST_F(Controls, FinishLevelShowsTheSummaryOnceHoweverOftenItIsPressed) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    fixture.advance(kSuccessWait);
    fixture.advance(2.0);
    bridge().finishLevel();
    bridge().finishLevel();
    fixture.advance(LevelSummary::kGrowSeconds);
    EXPECT_EQ(stats.scale(), (Vec3{1.25f, 1.25f, 1.0f}));
    // The waits above come to 1.8 + 2.0 = 3.8 s, displayed as 00:04. The mean agrees with that
    // total: 4 s over 2 items is 2,00, written with a decimal comma.
    EXPECT_EQ(fixture.text("TimpTotal"), "Timp total: 00:04");
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 2");
    EXPECT_EQ(fixture.text("TimpMediu"), "Timp mediu: 2,00 secunde");
    const ObjectRef rows = fixture.object("Rows");
    ASSERT_EQ(rows.childCount(), 1);
    // Right at the first try over presented: the second item was on screen but unanswered when the
    // level ended, so it counts only in the 2.
    EXPECT_EQ(rows.childAt(0).child("RowTitle").getComponent<Label>()->text, "Numere: 1/2");
    // This line is logged with the summary, so counting it shows whether the second finishLevel()
    // made another one.
    int summaries = 0;
    for (const std::string& line : fixture.logLines()) summaries += line == "You lost" ? 1 : 0;
    EXPECT_EQ(summaries, 1);
}

using Mistakes = SpeakingScreen;

// A failed attempt is missed as the recogniser's best guess, once however often it fails; an item skipped
// unsaid, after a failure of the recogniser too, is missed with nothing heard.
TEST_F(Mistakes, AFailedAttemptIsListedAsItsFirstAlternativeAndASkippedItemAsNothingGiven) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "optzeci~Opt sute");
    fixture.advance(kFailureWait);
    listen();
    // A second failure of the same item. The list below still shows "optzeci", the best guess of
    // the first attempt, and has no second entry for 8.
    send("OnResult", "nouă");
    bridge().next();
    fixture.step();
    answerIs(3);
    listen();
    send("OnMistake", "no-speech");
    bridge().next();
    fixture.step();
    answerIs(5);
    bridge().next();
    bridge().finishLevel();
    EXPECT_THAT(mistakesShown(fixture.engine()),
                ElementsAre("8 | Opt | Răspunsul tău: optzeci", "3 | Trei | Fără răspuns",
                            "5 | Cinci | Fără răspuns"));
    EXPECT_TRUE(bridge().summary->drillButton.activeSelf());
}

TEST_F(Mistakes, ALevelWithoutAMissSaysSoAndOffersNoDrill) {
    open();
    answerIs(8);
    listen();
    send("OnResult", "opt");
    // The next item is on screen and unanswered when the level finishes. It must not be listed as
    // missed, unlike an item passed over with next().
    fixture.advance(kSuccessWait);  // on to the next item
    bridge().finishLevel();
    EXPECT_THAT(mistakesShown(fixture.engine()), ElementsAre("Nicio greșeală"));
    EXPECT_FALSE(bridge().summary->drillButton.activeSelf());
}

// A drill asks its items in its order, and the last one answered finishes the level.
TEST_F(Mistakes, ADrillAsksItsItemsAndItsLastAnswerFinishesTheLevel) {
    // Filled in before open(), which presents the first item of the drill.
    practice.drill = {{"Numere", ItemBuilders::wholeNumberItem(4, Difficulty::Easy), "5"},
                      {"Numere", ItemBuilders::wholeNumberItem(9, Difficulty::Easy), ""}};
    open();
    EXPECT_EQ(bridge().turn.item.written, "4");
    listen();
    send("OnResult", "patru");
    fixture.advance(kSuccessWait);
    EXPECT_EQ(bridge().turn.item.written, "9");
    listen();
    // The second alternative names 9, so this counts as right. No finishLevel() call follows: when
    // the success wait ends, the activity has no further item to ask and the summary grows by
    // itself.
    send("OnResult", "opt~nouă");
    fixture.advance(kSuccessWait + LevelSummary::kGrowSeconds);
    EXPECT_EQ(stats.scale(), (Vec3{1.25f, 1.25f, 1.0f}));
    EXPECT_EQ(fixture.text("NrItemi"), "Exerciții: 2");
    EXPECT_EQ(numere().rightFirstTry, 2);
    EXPECT_THAT(mistakesShown(fixture.engine()), ElementsAre("Nicio greșeală"));
}

// The ways the bridge goes from the learner's reach while its screen is open.
struct Going {
    // Put into failure messages to tell which way broke.
    const char* name;
    // Acts on a bridge with an open screen. Callers step the fixture afterwards before they read
    // the host's calls.
    std::function<void(SpeakingActivity&)> go;
};

class Leaving : public SpeakingScreen {
  protected:
    // Leaving the screen, destroying the object and disabling the component are different routes
    // out of use, and each one has to end a listening in the same way.
    const std::vector<Going> ways = {
        {"screen left",
         [](SpeakingActivity& bridge) {
             bridge.engine().registerScreen("Elsewhere", [](Engine& engine) { engine.createObject("Menu"); });
             bridge.engine().loadScreen("Elsewhere");
         }},
        {"object destroyed", [](SpeakingActivity& bridge) { bridge.object().destroy(); }},
        {"bridge disabled", [](SpeakingActivity& bridge) { bridge.setEnabled(false); }},
    };
};

TEST_F(Leaving, TheHostCancelsWhatItHoldsOfAListeningOnceTheBridgeGoes) {
    // What the host may still hold: the listening itself, or a notice of the one that heard nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> listenings = {
        {"held", [] {}},
        {"ended by a mistake", [this] { send("OnMistake", "no-speech"); }},
    };
    // Three ways and two states of the listening give six runs, each on a newly opened screen.
    for (const Going& way : ways) {
        for (const auto& [listening, endOrNot] : listenings) {
            open();
            listen();
            endOrNot();
            // Drops what the listening itself sent, so that a single cancel is all that may
            // remain, including after a mistake has already ended the listening.
            hostCalls();
            way.go(bridge());
            fixture.step();
            EXPECT_THAT(hostCalls(), ElementsAre("CancelListening")) << way.name << ", " << listening;
            EXPECT_THAT(errorLines(), IsEmpty()) << way.name << ", " << listening;
        }
    }
}

// The counterpart of the test above: the cancel must depend on a listening having been asked for,
// not merely on the bridge going away.
TEST_F(Leaving, NothingIsCancelledWithoutAListeningAskedFor) {
    for (const Going& way : ways) {
        open();
        way.go(bridge());
        fixture.step();
        EXPECT_THAT(hostCalls(), IsEmpty()) << way.name;
    }
}

TEST_F(Leaving, ABridgeEnabledAgainTakesNothingOfTheCancelledListeningAndCancelsOnlyOnce) {
    open();
    answerIs(8);
    listen();
    bridge().setEnabled(false);
    fixture.step();
    EXPECT_THAT(hostCalls(), ElementsAre("CancelListening"));
    bridge().setEnabled(true);
    // The right answer arrives, but the listening it belongs to was cancelled, so it is neither
    // scored nor shown.
    send("OnResult", "opt");
    EXPECT_EQ(numere().rightFirstTry, 0);
    EXPECT_EQ(fixture.text("Results"), "");
    // No listening was asked for since the bridge was enabled again, so disabling it a second time
    // has nothing to cancel.
    bridge().setEnabled(false);
    fixture.step();
    EXPECT_THAT(hostCalls(), IsEmpty());
}

using ErrorItem = SpeakingScreen;

TEST_F(ErrorItem, IsShownAndSpokenNamesNoValueToSayAndIsCountedInNoCategory) {
    // Leaves a single category for which the activity finds no item, so it falls back to the error
    // item. This has to happen before open(), which chooses the first item.
    practice.scores.clear();
    practice.scores.add("Nimic", CategoryScore(0, 0));
    open();
    EXPECT_EQ(fixture.text("Title"), "Eroare");
    EXPECT_THAT(fixture.speech().spoken(), ElementsAre("eroare"));
    EXPECT_EQ(bridge().turn.category, "");
    listen();
    // Even the very word that was spoken is a failed answer, because the error item has no number
    // for an alternative to name.
    send("OnResult", "eroare");
    EXPECT_FALSE(bridge().turn.scoring);
    bridge().next();
    fixture.step();
    EXPECT_EQ(practice.itemsPresented, 2);
    // Presenting an item with an empty category must not add a new key to the scores or raise the
    // counts of the one that is there, while itemsPresented still grows.
    EXPECT_THAT(practice.scores.keys(), ElementsAre("Nimic"));
    EXPECT_EQ(practice.scores.find("Nimic")->presented, 0);
    EXPECT_EQ(practice.scores.find("Nimic")->rightFirstTry, 0);
}

}  // namespace
}  // namespace numerale
