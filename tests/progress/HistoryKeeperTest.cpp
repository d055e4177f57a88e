/*
 * Checks how the learning history is read from the preference store, kept on the device's day and
 * written back. A HistoryKeeper on a small screen does the work, and the tests compare the static
 * LoadingData with the raw stored text. Stored values and the device's day must be set before the
 * keeper starts, because its first frames read them. LoadingData outlives each engine, so it is
 * reset before and after every test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/CategoryKeys.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"
#include "progress/HistoryKeeper.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

constexpr std::string_view kKey = LearningHistory::kStoreKey;

class HistoryKeeping : public ::testing::Test {
  protected:
    void SetUp() override { LoadingData::resetToInitialValues(); }
    void TearDown() override { LoadingData::resetToInitialValues(); }

    void start() { startKeeper(fixture); }

    // A screen of the keeper alone, as the app starts with it, kept across loads as the sound object that
    // holds it in the app.
    static void startKeeper(EngineFixture& fixture) {
        fixture.show("keeper", [](Engine& engine) {
            const ObjectRef keeper = engine.createObject("Keeper");
            // Without this, the keeper would go with its screen, and no later load could bring the
            // history to a new day.
            keeper.keepAliveAcrossLoads();
            keeper.addComponent<HistoryKeeper>();
        });
        fixture.step();
    }

    // Looks for a part of a line, so the tests do not depend on the full wording.
    static bool logged(const EngineFixture& fixture, std::string_view part) {
        for (const std::string& line : fixture.logLines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The smallest history with something to review. Its day makes two such histories serialize
    // differently, which tells one write from another.
    static LearningHistory oneMissOn(int32_t day) {
        LearningHistory history;
        history.recordAnswer(CategoryKeys::numere, ExerciseItem{"21", "douăzeci și unu", "21"}, false, day);
        return history;
    }

    EngineFixture fixture;
};

TEST_F(HistoryKeeping, StartsEmptyFromAMissingCorruptOrOlderValueAndSaysWhy) {
    struct Case {
        std::optional<std::string> stored;
        std::string why;
    };
    for (const Case& c : {
             Case{std::nullopt, "No learning history stored"},
             Case{"", "empty"},
             Case{"numerale-history 1\nday\tnot a day\n", "not read"},
             Case{"numerale-history 0\n", "not read"},
             Case{"\xff\xfe garbage", "not read"},
         }) {
        // An answer is put in first, so an empty history afterwards shows that the keeper replaced
        // it and did not just leave it alone.
        LoadingData::history = oneMissOn(1);
        // Each case needs a store and a log of its own, or an earlier message could satisfy a
        // later case.
        EngineFixture fresh;
        // An absent key and a stored empty string are different cases, each with its own message.
        if (c.stored) fresh.preferenceStore().setRaw(kKey, *c.stored);
        startKeeper(fresh);
        EXPECT_TRUE(LoadingData::history.reviews().items().empty()) << c.why;
        EXPECT_TRUE(logged(fresh, c.why)) << c.why;
        EXPECT_EQ(fresh.engine().log().errorCount(), 0u) << "a stored value never makes an error";
    }
}

TEST_F(HistoryKeeping, ReadsTheStoredHistoryAndCountsAnswersOnTheDevicesDay) {
    fixture.preferenceStore().setRaw(kKey, oneMissOn(500).serialize());
    fixture.device().setToday(501);
    start();
    // The answer missed on day 500 is due again on day 501.
    EXPECT_EQ(LoadingData::history.reviews().dueCount(501), 1);
    EXPECT_EQ(LoadingData::historyDay, 501);
    fixture.device().setToday(502);
    // Changing the device's day is not enough by itself here; a new screen is loaded before the
    // day is read again.
    fixture.show("next", [](Engine&) {});
    fixture.step();
    EXPECT_EQ(LoadingData::historyDay, 502) << "the next screen counts on the new day";
}

TEST_F(HistoryKeeping, WritesTheHistoryBackWhenTheAppPausesOrQuits) {
    start();
    LoadingData::history = oneMissOn(700);
    fixture.engine().notifyPause(false);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), std::nullopt) << "resuming writes nothing";
    fixture.engine().notifyPause(true);
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), oneMissOn(700).serialize());
    // A different history than the one the pause wrote, so the store can match only if quitting
    // writes as well.
    LoadingData::history = oneMissOn(701);
    fixture.engine().notifyQuit();
    fixture.step();
    EXPECT_EQ(fixture.preferenceStore().raw(kKey), oneMissOn(701).serialize());
}

TEST_F(HistoryKeeping, AHistoryTooLongForTheStoreIsWrittenShortAndReadsBack) {
    // Each item has its own text and a prompt of 400 letters, so 700 of them come to 280,000 bytes
    // before any other data. The days run from 900 to 929.
    for (int32_t i = 0; i < 700; ++i) {
        LoadingData::history.recordAnswer(CategoryKeys::numere,
                                          ExerciseItem{std::to_string(i), std::string(400, 'w'), ""}, false,
                                          900 + i % 30);
    }
    // Guards the premise: if the history fitted within the limit, the test would pass without any
    // shortening.
    ASSERT_GT(LoadingData::history.reviews().items().size() * 400, LearningHistory::kMaxStoredBytes);
    HistoryKeeper::save(fixture.engine());
    const std::optional<std::string> written = fixture.preferenceStore().raw(kKey);
    ASSERT_TRUE(written.has_value());
    EXPECT_LE(written->size(), LearningHistory::kMaxStoredBytes);
    const ParsedHistory reread = LearningHistory::parse(*written);
    ASSERT_TRUE(reread.history.has_value()) << reread.problem;
    // Shortening must keep some items; an empty history would also fit and parse.
    EXPECT_GT(reread.history->reviews().items().size(), 0u);
}

}  // namespace
}  // namespace numerale
