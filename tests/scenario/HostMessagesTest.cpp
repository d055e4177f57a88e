// The host's messages on the real screens: those that no object or no method answers are dropped with a
// plain line that quotes little of them, whatever they carry; a huge result is examined like any other.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/SpeakingActivity.h"
#include "content/Practice.h"
#include "platform/engine/DebugLog.h"
#include "platform/widgets/Label.h"
#include "scenario/AppSession.h"
#include "screens/AppScreens.h"
#include "shell/ScreenNames.h"

namespace numerale {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Megabytes of alternatives, none of them a number's words.
std::string hugeResult(int alternatives = 2000) {
    std::string text;
    for (int i = 0; i < alternatives; ++i) text += std::string(1000, i % 2 == 0 ? '#' : '\xC8') + "~";
    return text + "ăĂ";
}

struct Scores {
    int32_t items;
    std::vector<std::string> keys;
    int32_t right;
    int32_t presented;

    static Scores of(const Practice& practice) {
        Scores scores{practice.itemsPresented, practice.scores.keys(), 0, 0};
        for (const std::string& key : scores.keys) {
            scores.right += practice.scores.find(key)->rightFirstTry;
            scores.presented += practice.scores.find(key)->presented;
        }
        return scores;
    }
    friend bool operator==(const Scores& a, const Scores& b) {
        return a.items == b.items && a.keys == b.keys && a.right == b.right && a.presented == b.presented;
    }
};

class HostMessages : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { practice.scores.add("Numere", CategoryScore(0, 0)); }

    void open(std::string_view screen) {
        app.engine().loadScreen(screen);
        app.frame();
        app.wait(AppSession::kTransitionSeconds);
        app.engine().log().clear();
    }

    AppSession app{3};

    Practice& practice = app.practice;
};

TEST_P(HostMessages, NobodyAnswersAreDroppedWithAShortPlainLineAndChangeNothing) {
    open(GetParam());
    const HeldCounts held = HeldCounts::of(app.engine());
    const Scores scores = Scores::of(practice);
    const std::string huge = hugeResult();

    app.send("Nimeni", "OnResult", huge);
    app.send(huge, huge, huge);
    app.send(SpeakingActivity::kObjectName, "OnResults", huge);  // not a callback of the host
    app.send("Canvas", "OnPartialResult", huge);
    app.frame();

    const std::vector<std::string> lines = app.engine().log().plainLines();
    EXPECT_THAT(lines, SizeIs(4));
    EXPECT_THAT(lines, Each(HasSubstr("dropped")));
    for (const std::string& line : lines) EXPECT_LE(line.size(), 2 * DebugLog::kQuotedBytes + 60) << line;
    EXPECT_THAT(app.engine().log().errorLines(), IsEmpty());
    EXPECT_EQ(app.screen(), GetParam());
    EXPECT_EQ(HeldCounts::of(app.engine()), held);
    EXPECT_TRUE(Scores::of(practice) == scores);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, HostMessages,
                         ::testing::Values("Alege", "MainMenu", "intelege", "scrie", "vorbeste"));

using HugeResults = HostMessages;

TEST_F(HugeResults, AreExaminedOnTheSpeakingScreenAndShowTheirBestGuessShortened) {
    open(ScreenNames::speaking);
    SpeakingActivity& bridge =
        *app.engine().find(SpeakingActivity::kObjectName).getComponent<SpeakingActivity>();
    const std::string huge = hugeResult();

    app.fixture().press("SpeechButton");
    app.hostCalls();
    app.send(SpeakingActivity::kObjectName, "OnPartialResult", huge);
    app.send(SpeakingActivity::kObjectName, "OnLog", huge);
    app.send(SpeakingActivity::kObjectName, "OnResult", huge);
    app.frame();
    EXPECT_THAT(app.hostCalls(), ElementsAre("StopListening"));
    EXPECT_FALSE(bridge.turn.scoring);
    // The best guess, its first thousand '#', shortened.
    EXPECT_EQ(app.engine().find("Results").getComponent<Label>()->text,
              std::string(SpeakingActivity::kShownResultCodePoints, '#') + "…");

    // The item stays; a huge result that holds its spoken form moves on, without a point.
    app.wait(1.5);
    app.fixture().press("SpeechButton");
    app.send(SpeakingActivity::kObjectName, "OnResult", hugeResult(1000) + "~" + bridge.turn.item.spoken);
    app.frame();
    app.wait(1.5);
    EXPECT_EQ(practice.itemsPresented, 2);
    EXPECT_EQ(practice.scores.find("Numere")->presented, 2);
    EXPECT_EQ(practice.scores.find("Numere")->rightFirstTry, 0);
    EXPECT_THAT(app.engine().log().errorLines(), IsEmpty());
}

}  // namespace
}  // namespace numerale
