/*
 * Tests the engine's log, which stores lines with an error flag, hands new ones to a printer if
 * one is set, and lets go of the oldest once a fixed number is held. Lookups compare the stored
 * text, while the "ERROR: " mark is added by the printer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DebugLog.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DebugLog, KeepsPlainAndErrorLinesInOrder) {
    DebugLog log;
    log.log("started");
    log.error("no voice");
    log.log("listening");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.lines()[1].error);
    EXPECT_EQ(log.lines()[1].text, "no voice");
    EXPECT_THAT(log.plainLines(), ElementsAre("started", "listening"));
    EXPECT_THAT(log.errorLines(), ElementsAre("no voice"));
}

TEST(DebugLog, ContainsOnlyAWholeLine) {
    DebugLog log;
    log.log("started");
    log.error("no voice");
    EXPECT_TRUE(log.contains("started"));
    EXPECT_TRUE(log.contains("no voice"));
    EXPECT_FALSE(log.contains("start"));
    EXPECT_FALSE(log.contains("ERROR: no voice"));
}

TEST(DebugLog, ClearForgetsEveryLine) {
    DebugLog log;
    log.log("started");
    log.error("no voice");
    log.clear();
    EXPECT_THAT(log.lines(), IsEmpty());
    EXPECT_FALSE(log.contains("started"));
}

TEST(DebugLog, HandsEveryNewLineToThePrinter) {
    DebugLog log;
    // Written before a printer is set, so it is stored but not handed over afterwards.
    log.log("before the printer");
    std::vector<std::string> printed;
    log.setPrinter(
        [&printed](const LogLine& line) { printed.push_back((line.error ? "E " : "P ") + line.text); });
    log.log("started");
    log.error("no voice");
    EXPECT_THAT(printed, ElementsAre("P started", "E no voice"));
}

TEST(DebugLog, StandardErrorPrinterMarksErrors) {
    DebugLog log;
    log.setPrinter(standardErrorPrinter());
    ::testing::internal::CaptureStderr();
    // Both lines must be written before GetCapturedStderr, which ends the capture as well as
    // returning its text.
    log.log("started");
    log.error("no voice");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "started\nERROR: no voice\n");
}

TEST(DebugLog, KeepsTheLatestLinesAndPrintsEveryOne) {
    DebugLog log;
    size_t printed = 0;
    log.setPrinter([&printed](const LogLine&) { ++printed; });
    // With K kept lines, 3K + 7 are written: the last is number 3K + 6 and the oldest one still
    // held is number 2K + 7.
    const size_t written = DebugLog::kKeptLines * 3 + 7;
    for (size_t i = 0; i < written; ++i) {
        // Number 5 lies before 2K + 7 whatever K is, so the error has left the kept lines by the
        // end.
        if (i == 5) {
            log.error("an early error");
        } else {
            log.log("line " + std::to_string(i));
        }
    }
    EXPECT_EQ(printed, written);
    ASSERT_EQ(log.lines().size(), DebugLog::kKeptLines);
    EXPECT_EQ(log.lines().front().text, "line " + std::to_string(written - DebugLog::kKeptLines));
    EXPECT_EQ(log.lines().back().text, "line " + std::to_string(written - 1));
    EXPECT_THAT(log.errorLines(), IsEmpty());
    EXPECT_EQ(log.errorCount(), 1u);  // still counted once it is no longer kept
}

}  // namespace
}  // namespace numerale
