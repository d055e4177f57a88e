/*
 * Follows a hold of the speech button from the press to its end, and the halo that pulses
 * meanwhile. A press or release only posts a task; the host's record stays empty until hostCalls()
 * runs the tasks, and each hostCalls() also clears it, so an expectation covers just the calls
 * since the last one. The halo tests read scale and speed frame by frame instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/SpeakingScreen.h"
#include "activities/SpeechButton.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SpeechButtonHold = SpeakingScreen;

TEST_F(SpeechButtonHold, APressAndAReleasePostStartAndStopListeningWhichTheHostRunsInThatOrder) {
    open();
    fixture.press("SpeechButton");
    EXPECT_TRUE(halo.activeSelf());
    EXPECT_EQ(fixture.host().pendingTasks(), 1);
    fixture.release("SpeechButton");
    EXPECT_FALSE(halo.activeSelf());
    // The start is still waiting when the stop is posted, so the order checked below is that of
    // the queue.
    EXPECT_EQ(fixture.host().pendingTasks(), 2);
    EXPECT_THAT(fixture.host().calledMethods(), IsEmpty());
    EXPECT_THAT(hostCalls(), ElementsAre("StartListening", "StopListening"));
    EXPECT_EQ(fixture.host().heldHandles(), 0);
}

TEST_F(SpeechButtonHold, AQuickTapPostsBothCallsInOrderWithinOneFrame) {
    open();
    fixture.click("SpeechButton");
    EXPECT_THAT(hostCalls(), ElementsAre("StartListening", "StopListening"));
}

TEST_F(SpeechButtonHold, AForcedReleasePostsNoStopListening) {
    struct Case {
        const char* name;
        std::function<void()> letGo;
        std::vector<std::string> calls;  // the match stops the listening itself
    };
    const std::vector<Case> cases = {
        {"button hidden by a match",
         [this] { send("OnResult", bridge().turn.item.spoken); },
         {"StartListening", "StopListening"}},
        {"pointer cancelled",
         [this] {
             fixture.engine().pointerCancel(0);
             fixture.step();
         },
         {"StartListening"}},
        {"button disabled",
         [this] {
             speechButton.getComponent<SpeechButton>()->setEnabled(false);
             fixture.step();
         },
         {"StartListening"}},
    };
    for (const Case& c : cases) {
        open();
        hostCalls();  // the cancel of the listening the case before left on the screen it replaced
        // Taken while the button still shows: the last release goes to this point on the screen,
        // since by then the button may be hidden or disabled.
        const Vec2 finger = speechButton.screenRect().center();
        fixture.press("SpeechButton");
        c.letGo();
        EXPECT_FALSE(halo.activeSelf()) << c.name;
        EXPECT_EQ(hostCalls(), c.calls) << c.name;
        // The learner's finger, lifted afterwards where the button was, holds nothing any more.
        fixture.engine().pointerRelease(0, finger);
        fixture.step();
        EXPECT_THAT(hostCalls(), IsEmpty()) << c.name;
    }
}

TEST_F(SpeechButtonHold, OnlyThePointerThatPressedItStopsTheListening) {
    open();
    fixture.press("SpeechButton", 0);
    // A second finger on a held button starts nothing: one StartListening is expected for both
    // presses, and lifting that finger leaves the hold to pointer 0.
    fixture.press("SpeechButton", 1);
    fixture.release("SpeechButton", 1);
    EXPECT_TRUE(halo.activeSelf());
    EXPECT_THAT(hostCalls(), ElementsAre("StartListening"));
    fixture.release("SpeechButton", 0);
    EXPECT_THAT(hostCalls(), ElementsAre("StopListening"));
}

TEST_F(SpeechButtonHold, TheHaloGrowsToTheTopThenSwingsBetweenAboutOnePointOneAndOnePointTwo) {
    open();
    fixture.press("SpeechButton");
    std::vector<float> afterTheRise;
    while (fixture.engine().time() < 1.0) {
        fixture.step();
        // The rise from 1 to 1.2 takes about 0.2 s at one unit a second, so samples from before
        // 0.25 s are left out.
        if (fixture.engine().time() > 0.25) afterTheRise.push_back(halo.scale().x);
    }
    ASSERT_FALSE(afterTheRise.empty());
    // The halo turns only after passing a limit, so the bounds leave room for one frame's move of
    // about 0.017: 1.1 may become 1.083, and 1.2 may become 1.217.
    EXPECT_GE(*std::min_element(afterTheRise.begin(), afterTheRise.end()), 1.08f);
    EXPECT_LE(*std::max_element(afterTheRise.begin(), afterTheRise.end()), 1.22f);
    // A halo stuck at the top would pass both bounds; a low sample shows that it came down again.
    EXPECT_LT(*std::min_element(afterTheRise.begin(), afterTheRise.end()), 1.12f) << "it swings";
    EXPECT_EQ(halo.scale().z, 1.0f);
}

TEST_F(SpeechButtonHold, ANewPressStartsTheHaloAtOneAndKeepsThePulsesDirection) {
    open();
    SpeechButton& button = *speechButton.getComponent<SpeechButton>();
    fixture.press("SpeechButton");
    fixture.advance(0.25);  // above the top: falling
    fixture.release("SpeechButton");
    // The sign of the speed is the direction of the pulse, and it outlives the release.
    EXPECT_LT(button.speed, 0.0f);
    const float before = halo.scale().x;
    fixture.advance(0.5);
    EXPECT_EQ(halo.scale().x, before) << "no pulse while the halo is hidden";

    // The press runs a frame itself, so the halo has already moved once when it is read.
    fixture.press("SpeechButton");
    // The first frame still moves the old way from 1, and finding the halo below the swing turns it upward.
    EXPECT_NEAR(halo.scale().x, 1.0f - EngineFixture::kFrame, 1e-4f);
    EXPECT_GT(button.speed, 0.0f);
    fixture.step();
    // One frame down and one frame up cancel out: 1 - 1/60 + 1/60 is 1 again.
    EXPECT_NEAR(halo.scale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace numerale
