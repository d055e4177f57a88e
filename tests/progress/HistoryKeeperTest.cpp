/*
 * Runs a HistoryKeeper in a headless engine and checks what it leaves in the preference store, in
 * memory and in the notice on screen. A test puts raw text into the store, starts the keeper,
 * records answers in the shared practice, and then ends a level, pauses or quits to have them
 * stored. The expected texts are compared whole, so the order of records and the day arithmetic
 * count too. Several tests start more than one engine in turn on the same practice, each with a
 * store of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/CategoryKeys.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "progress/HistoryKeeper.h"
#include "progress/HistoryNotice.h"
#include "screens/ScreenParts.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using namespace std::string_literals;

constexpr std::string_view kKey = LearningHistory::kStoreKey;
// Day 20812, counted from 1 January 1970. It is the day after the one in kStored and the day on
// which the item stored there falls due, so a right answer today moves that item on.
constexpr int32_t kChristmas2026 = HeadlessDeviceState::kDefaultToday;

// A history as the app stores it: the text another copy wrote, or the app before this one.
const std::string kStored =
    "numerale-history 1\n"
    "day\t20811\tNumere\t4\t3\n"
    "item\tNumere\t1\t20812\t21\tDouăzeci și unu\t21\n";
// kStored with the answers of `oneLevel` added on Christmas 2026.
const std::string kStoredWithOneLevel =
    "numerale-history 1\n"
    "day\t20811\tNumere\t4\t3\n"
    "day\t20812\tNumere\t2\t1\n"
    "item\tNumere\t2\t20815\t21\tDouăzeci și unu\t21\n"
    "item\tNumere\t1\t20813\t9\tNouă\t9\n";

class HistoryKeeping : public ::testing::Test {
  protected:
    // Declared before the fixture and so destroyed after it: the keeper living in the fixture's
    // engine works on this object.
    Practice practice;

    void start() { startKeeper(fixture); }

    // The keeper on the persistent sound object, as the app starts with it, and a screen's notice.
    void startKeeper(EngineFixture& app) {
        app.show("keeper", [this](Engine& engine) {
            const ObjectRef sound = engine.createObject("SFX");
            // Without this the keeper would go with its first screen, and the tests that load a
            // screen called "next" rely on it still running there.
            sound.keepAliveAcrossLoads();
            sound.addComponent<HistoryKeeper>(practice);
            parts::addHistoryNotice(engine.createObject("Canvas"));
        });
        app.step();
    }

    static HistoryKeeper& keeper(EngineFixture& fixture) { return *HistoryKeeper::of(fixture.engine()); }

    // The sentence of the notice shown, or nothing.
    static std::string notice(EngineFixture& fixture) {
        const ObjectRef panel = fixture.engine().find("HistoryNotice");
        // The notice can be hidden in two ways, switched off or scaled to nothing, and both count
        // as no notice.
        if (!panel.activeSelf() || panel.scale().x == 0) return "";
        return fixture.engine().find("HistoryNoticeText").getComponent<Label>()->text;
    }

    static bool logged(const EngineFixture& fixture, std::string_view part) {
        for (const std::string& line : fixture.logLines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // A level of two answers on the day the history counts on, and its end.
    void oneLevel(EngineFixture& app) {
        // The day comes from the practice, not from kChristmas2026, so that the same level can be
        // played under a clock the keeper does not accept. One answer is right and one wrong,
        // which gives a day record of 2 asked and 1 right.
        practice.history.recordAnswer(CategoryKeys::numere, {"21", "Douăzeci și unu", "21"}, true,
                                      practice.historyDay);
        practice.history.recordAnswer(CategoryKeys::numere, {"9", "Nouă", "9"}, false, practice.historyDay);
        keeper(app).saveLevel();
        app.step();
    }

    EngineFixture fixture;
};

TEST_F(HistoryKeeping, ATextThatCannotBeReadIsKeptAsideByteForByteAndANewHistoryBegins) {
    const std::string first = "numerale-history 1\n";
    // The text with a NUL needs its s suffix: as a plain literal it would end at the NUL and
    // repeat the case cut short after the header. The long text passes the limit whatever its
    // value, since the filler alone is kMaxStoredBytes long.
    for (const std::string& unreadable : std::vector<std::string>{
             "",
             "numerale-history 1",                                               // cut short
             first + "day\t20811\tNumere\t4",                                    // cut short in a record
             first + std::string(LearningHistory::kMaxStoredBytes, 'x') + "\n",  // too long
             "\xff\xfe garbage\n",
             "numerale-history 1\0\nday\t20811\tNumere\t4\t3\n"s,  // a NUL
             "numerale-history 0\nday\t20811\tNumere\t4\t3\n",     // older
         }) {
        // Each round has a new engine and store but the same practice, so the empty history
        // expected below also shows that starting the keeper drops the answers of the round
        // before.
        EngineFixture fresh;
        fresh.preferenceStore().setRaw(kKey, unreadable);
        startKeeper(fresh);
        EXPECT_THAT(practice.history.practice().days(), IsEmpty());
        EXPECT_THAT(fresh.preferenceStore().keptAside(), ElementsAre(Pair(std::string(kKey), unreadable)));
        // The bare header is written at the start, before there is any answer to store.
        EXPECT_EQ(fresh.preferenceStore().raw(kKey), first) << "a new history in its place";
        EXPECT_EQ(notice(fresh), Languages::romanian().text(HistoryNotice::kUnreadable));
        EXPECT_TRUE(logged(fresh, "keeping it aside"));
        EXPECT_EQ(fresh.engine().log().errorCount(), 0u) << "a stored value never makes an error";

        // Only the wrong answer leaves an item: 21 was right and had no item to move on, while 9
        // comes back the next day, 20813.
        oneLevel(fresh);
        EXPECT_EQ(fresh.preferenceStore().raw(kKey),
                  "numerale-history 1\nday\t20812\tNumere\t2\t1\nitem\tNumere\t1\t20813\t9\tNouă\t9\n");
        EXPECT_EQ(fresh.preferenceStore().keptAside().size(), 1u) << "kept aside once";
    }
}

TEST_F(HistoryKeeping, ANewerVersionIsLeftAsItIsAndNothingMoreIsStoredUntilTheAppRestarts) {
    // The header's number alone tells this from the older text of the test above, which is kept
    // aside and replaced; a higher number has to leave the store untouched.
    const std::string newer = "numerale-history 2\nweek\t3\tNumere\n";
    fixture.preferenceStore().setRaw(kKey, newer);
    start();
    EXPECT_EQ(notice(fixture), Languages::romanian().text(HistoryNotice::kUpdated));
    EXPECT_TRUE(fixture.engine().find("HistoryNoticeReload").activeSelf()) << "a restart is offered";
    oneLevel(fixture);
    // A pause is the other way to the store besides the end of a level, so it is tried as well.
    fixture.engine().notifyPause(true);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), newer);
    EXPECT_THAT(fixture.preferenceStore().keptAside(), IsEmpty());
    // The newer text was not taken into memory, so the one day counted is that of the level just
    // played.
    EXPECT_EQ(practice.history.practice().days().size(), 1u) << "the level is still shown";
    fixture.advance(1.0);
    fixture.click("HistoryNoticeReload");
    EXPECT_EQ(fixture.device().restarts(), 1);

    // Written by a copy updated after this one started: found when this one stores a level.
    EngineFixture later;
    later.preferenceStore().setRaw(kKey, kStored);
    startKeeper(later);
    EXPECT_EQ(notice(later), "");
    // The text changes behind the running keeper, which can notice it only by reading the store
    // again when it saves.
    later.preferenceStore().setRaw(kKey, newer);
    oneLevel(later);
    // The second level shows that the keeper still leaves the newer text alone after first meeting
    // it.
    oneLevel(later);
    EXPECT_EQ(later.preferenceStore().raw(kKey), newer);
    EXPECT_EQ(notice(later), Languages::romanian().text(HistoryNotice::kUpdated));
}

TEST_F(HistoryKeeping, ALevelIsStoredByAddingItsAnswersToWhatAnotherCopyStoredMeanwhile) {
    // kStored as another copy of the app extends it, with an answer of its own.
    const std::string another =
        "numerale-history 1\n"
        "day\t20811\tNumere\t4\t3\n"
        "day\t20812\tOre\t1\t1\n"
        "item\tNumere\t1\t20812\t21\tDouăzeci și unu\t21\n";
    fixture.preferenceStore().setRaw(kKey, kStored);
    start();
    // Swapped after the start, so the keeper's memory knows nothing of the Ore record; writing out
    // that memory as it stands would lose it.
    fixture.preferenceStore().setRaw(kKey, another);
    oneLevel(fixture);
    // The level's answers are applied to the other copy's text. Item 21, due on 20812 and answered
    // right, goes from 1 to 2 and comes back three days later, on 20815; 9 was wrong and starts at
    // 1, due on 20813.
    EXPECT_EQ(fixture.preferenceStore().raw(kKey),
              "numerale-history 1\n"
              "day\t20811\tNumere\t4\t3\n"
              "day\t20812\tOre\t1\t1\n"
              "day\t20812\tNumere\t2\t1\n"
              "item\tNumere\t2\t20815\t21\tDouăzeci și unu\t21\n"
              "item\tNumere\t1\t20813\t9\tNouă\t9\n");
    EXPECT_EQ(practice.history.serialize(), fixture.preferenceStore().raw(kKey));
    EXPECT_THAT(practice.history.unstoredAnswers(), IsEmpty());

    // What another copy stores is shown from the next screen on, with the answers not stored yet.
    practice.history.recordAnswer(CategoryKeys::ore, {"8:00", "Opt", "8"}, false, kChristmas2026);
    // The store goes back to the older text, without the level saved above, while the Ore answer
    // is still unstored.
    fixture.preferenceStore().setRaw(kKey, kStored);
    fixture.show("next", [](Engine&) {});
    fixture.step();
    // Loading a screen rebuilds the history from the store plus the unstored answers. The level's
    // records are gone because they had counted as stored, and the store no longer has them; the
    // wrong Ore answer is added with its item for the next day.
    EXPECT_EQ(practice.history.serialize(),
              "numerale-history 1\n"
              "day\t20811\tNumere\t4\t3\n"
              "day\t20812\tOre\t1\t0\n"
              "item\tNumere\t1\t20812\t21\tDouăzeci și unu\t21\n"
              "item\tOre\t1\t20813\t8:00\tOpt\t8\n");
}

TEST_F(HistoryKeeping, OneUpdateIsOnItsWayAtATimeAndEachAnswerIsStoredOnce) {
    fixture.preferenceStore().setRaw(kKey, kStored);
    start();
    // Updates asked for from here on stay pending until finishHeldUpdates, which lets the test act
    // while one is under way.
    fixture.preferenceStore().holdUpdates(true);
    oneLevel(fixture);
    // Recorded after the level's update was asked for, so it must not slip into that update, nor
    // be taken as stored when that one finishes.
    practice.history.recordAnswer(CategoryKeys::ore, {"8:00", "Opt", "8"}, true, kChristmas2026);
    fixture.engine().notifyPause(true);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().heldUpdates(), 1u) << "the pause's update waits for the level's";
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), kStored);
    // Finishing the first update makes the keeper ask for the next, which is held in its turn;
    // hence the second call further down.
    fixture.preferenceStore().finishHeldUpdates();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), kStoredWithOneLevel) << "the level's, as it was asked";
    EXPECT_EQ(fixture.preferenceStore().heldUpdates(), 1u) << "then the pause's, of the answer after it";
    fixture.preferenceStore().finishHeldUpdates();
    // The Numere record still reads 2 and 1, so the level was not added twice. The Ore answer was
    // right and adds a day record but no item.
    EXPECT_EQ(fixture.preferenceStore().raw(kKey),
              "numerale-history 1\n"
              "day\t20811\tNumere\t4\t3\n"
              "day\t20812\tNumere\t2\t1\n"
              "day\t20812\tOre\t1\t1\n"
              "item\tNumere\t2\t20815\t21\tDouăzeci și unu\t21\n"
              "item\tNumere\t1\t20813\t9\tNouă\t9\n");
    fixture.engine().notifyQuit();
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().heldUpdates(), 0u) << "nothing left to store";
}

TEST_F(HistoryKeeping, ALevelTheStoreCannotTakeStaysInMemoryIsToldOfAndGoesWithTheNextSave) {
    // Both failures take the same course and differ only in the sentence shown.
    for (const auto& [failure, told] :
         {std::pair{UpdateOutcome::Full, Languages::romanian().text(HistoryNotice::kFull)},
          std::pair{UpdateOutcome::Refused, Languages::romanian().text(HistoryNotice::kRefused)}}) {
        EngineFixture fresh;
        fresh.preferenceStore().setRaw(kKey, kStored);
        startKeeper(fresh);
        // Set after the start, so that the keeper has read kStored normally and only its later
        // updates fail.
        fresh.preferenceStore().failUpdatesWith(failure);
        practice.history.recordAnswer(CategoryKeys::numere, {"21", "Douăzeci și unu", "21"}, true,
                                      kChristmas2026);
        fresh.engine().notifyPause(true);
        fresh.step();
        EXPECT_EQ(notice(fresh), "") << "a pause that fails to store tells nothing";
        // No answer was added since the pause, so this save tries the same one again; this time
        // the player is told, because a level has ended.
        keeper(fresh).saveLevel();
        fresh.step();
        EXPECT_EQ(fresh.preferenceStore().raw(kKey), kStored) << "nothing changed";
        EXPECT_EQ(notice(fresh), told);
        EXPECT_EQ(practice.history.unstoredAnswers().size(), 1u);
        // The two days are 20811 from the store and 20812 from the answer still held in memory.
        EXPECT_EQ(practice.history.practice().days().size(), 2u) << "shown all the same";

        fresh.preferenceStore().failUpdatesWith(UpdateOutcome::Done);
        practice.history.recordAnswer(CategoryKeys::numere, {"9", "Nouă", "9"}, false, kChristmas2026);
        // Both answers are unstored by now and go in one update, which gives the same text as if
        // they had been one level.
        keeper(fresh).saveLevel();
        EXPECT_EQ(fresh.preferenceStore().raw(kKey), kStoredWithOneLevel) << "both levels stored";
    }
}

TEST_F(HistoryKeeping, AnAbsurdClockRecordsOnTheLastDayKept) {
    constexpr int32_t kYears300 = 300 * 365;
    // The clock is wrong in both directions: before the first sensible day, and so far ahead
    // (109500 days, nearly 300 years) that its records would lie beyond any real practice.
    for (const int32_t absurd : {-1, 0, LearningHistory::kFirstSensibleDay - 1, kChristmas2026 + kYears300,
                                 CalendarDay::kLast + 1}) {
        EngineFixture fresh;
        fresh.preferenceStore().setRaw(kKey, kStored);
        fresh.device().setToday(absurd);
        startKeeper(fresh);
        // 20811 is the last day with a record in kStored.
        EXPECT_EQ(practice.historyDay, 20811) << absurd;
        EXPECT_EQ(HistoryKeeper::reviewDay(practice.history, fresh.engine()), 20811) << absurd;
        fresh.device().setToday(kChristmas2026);
        // The corrected clock is looked at again when a screen loads, so no restart is needed.
        fresh.show("next", [](Engine&) {});
        fresh.step();
        EXPECT_EQ(practice.historyDay, kChristmas2026) << "a sensible clock counts again";
    }
    fixture.preferenceStore().setRaw(kKey, kStored);
    fixture.device().setToday(kChristmas2026 + kYears300);
    start();
    oneLevel(fixture);
    // The answers join the record of 20811: 4 and 2 make 6 asked, 3 and 1 make 4 right. Item 21 is
    // due on 20812, a day later than the answer counts, so being right leaves it unchanged.
    EXPECT_EQ(fixture.preferenceStore().raw(kKey),
              "numerale-history 1\n"
              "day\t20811\tNumere\t6\t4\n"
              "item\tNumere\t1\t20812\t21\tDouăzeci și unu\t21\n"  // answered before it was due
              "item\tNumere\t1\t20812\t9\tNouă\t9\n");
}

TEST_F(HistoryKeeping, ThePauseAndTheQuitStoreWhatIsNotStoredYet) {
    start();
    fixture.engine().notifyPause(true);
    fixture.step();
    // Starting with no stored text writes nothing, unlike starting with an unreadable one.
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), std::nullopt) << "nothing to store";
    practice.history.recordAnswer(CategoryKeys::numere, {"21", "Douăzeci și unu", "21"}, false, 700);
    fixture.engine().notifyPause(false);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), std::nullopt) << "resuming stores nothing";
    fixture.engine().notifyPause(true);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), practice.history.serialize());
    // The same item is missed on the day it came due, 701, so it keeps its single record, still at
    // 1 and now due on 702.
    practice.history.recordAnswer(CategoryKeys::numere, {"21", "Douăzeci și unu", "21"}, false, 701);
    fixture.engine().notifyQuit();
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey),
              "numerale-history 1\nday\t700\tNumere\t1\t0\nday\t701\tNumere\t1\t0\n"
              "item\tNumere\t1\t702\t21\tDouăzeci și unu\t21\n");
}

TEST_F(HistoryKeeping, AHistoryTooLongForTheStoreIsWrittenShortAndReadsBack) {
    start();
    // Each number is a new exercise answered wrong, so each can leave an item. The 700 words of
    // 400 bytes come to 280000 bytes, spread over the 30 days from 900 to 929.
    for (int32_t i = 0; i < 700; ++i) {
        practice.history.recordAnswer(CategoryKeys::numere,
                                      ExerciseItem{std::to_string(i), std::string(400, 'w'), ""}, false,
                                      900 + i % 30);
    }
    // Guards the test itself: the words alone, without the other fields, must exceed the limit, or
    // nothing would have to be shortened.
    ASSERT_GT(practice.history.reviews().items().size() * 400, LearningHistory::kMaxStoredBytes);
    keeper(fixture).saveLevel();
    const std::optional<std::string> written = fixture.preferenceStore().raw(kKey);
    ASSERT_TRUE(written.has_value());
    EXPECT_LE(written->size(), LearningHistory::kMaxStoredBytes);
    const ParsedHistory reread = LearningHistory::parse(*written);
    ASSERT_TRUE(reread.history.has_value()) << reread.problem;
    // Some items have to survive the shortening; which ones is left open here.
    EXPECT_GT(reread.history->reviews().items().size(), 0u);
}

}  // namespace
}  // namespace numerale
