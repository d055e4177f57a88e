/*
 * Checks HostCalls against a headless host that counts the handles it gives out and records calls,
 * posted tasks and task failures. An operation takes the player class, takes the current activity
 * from it, and then calls the host method or posts it to the host's UI thread. The tests fail
 * these steps one at a time and check that the handles taken so far are given back. Posted work
 * waits until runPostedTasks is called, so a test decides when the other thread runs. The last
 * tests cover the handles the host refuses and the splitting of recognized text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "activities/HostCalls.h"
#include "platform/services/headless/HeadlessHostActivity.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Step = HeadlessHostActivity::Step;

TEST(HostCalls, CallCallsTheActivityAtOnceAndGivesBothHandlesBack) {
    HeadlessHostActivity host;
    EXPECT_TRUE(HostCalls::call(host, "Vibrate", HostValues{int32_t{3}, std::string("scurt")}).ok());
    ASSERT_EQ(host.calls().size(), 1u);
    EXPECT_EQ(host.calls()[0].method, "Vibrate");
    EXPECT_THAT(host.calls()[0].args, ElementsAre(HostValue(int32_t{3}), HostValue(std::string("scurt"))));
    EXPECT_FALSE(host.calls()[0].onUiThread);
    // One handle is the player class and the other the activity. Equal totals alone could hide one
    // handle released twice and another kept, hence the separate checks of held handles and bad
    // releases.
    EXPECT_EQ(host.acquiredHandles(), 2);
    EXPECT_EQ(host.releasedHandles(), 2);
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_EQ(host.badReleases(), 0);
}

// Passing std::nullopt and leaving the list out both give the method zero arguments, not one null
// argument.
TEST(HostCalls, ANullArgumentListReachesTheHostAsAnEmptyOne) {
    HeadlessHostActivity host;
    EXPECT_TRUE(HostCalls::call(host, "StopListening", std::nullopt).ok());
    EXPECT_TRUE(HostCalls::call(host, "StopListening").ok());
    ASSERT_EQ(host.calls().size(), 2u);
    for (const HeadlessHostActivity::Call& made : host.calls()) EXPECT_THAT(made.args, IsEmpty());
}

// One operation of the utility, as a test calls it.
struct Operation {
    const char* name;
    std::function<HostStatus(HostActivity&)> call;
    Step hostStep;  // the step that reaches the host method, or posts
};

// Both operations name the same host method, so the failure test can expect StartListening
// whichever of them it runs.
const Operation kAndroidCall{
    "call", [](HostActivity& host) { return HostCalls::call(host, "StartListening"); }, Step::Method};
const Operation kAndroidRunnableCall{
    "post", [](HostActivity& host) { return HostCalls::post(host, "StartListening"); }, Step::Post};

struct FailureCase {
    Operation operation;
    int failingStep;  // 0 the player class, 1 the activity, 2 the host method (or the post)
};

// gtest finds this overload through the parameter's namespace and uses it to describe a failing
// case; otherwise it would print the raw bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.operation.name << " failing at step " << c.failingStep;
}

class HostCallFailure : public ::testing::TestWithParam<FailureCase> {
  protected:
    // The third step depends on the operation: index 2 is Step::Method for a call and Step::Post
    // for a post.
    Step failingStep() const {
        const Step steps[] = {Step::PlayerClass, Step::CurrentActivity, GetParam().operation.hostStep};
        return steps[GetParam().failingStep];
    }
};

// A failure at step 0 has taken no handle, at step 1 one, and at step 2 both, so the expected
// count is the step itself. Whatever was taken must be back when the operation returns, and a
// failed post must leave no task waiting.
TEST_P(HostCallFailure, GivesBackEveryHandleTakenReportsTheErrorAndLeavesTheNextCallWorking) {
    HeadlessHostActivity host;
    host.failNext(failingStep(), "gazda indisponibilă");

    const HostStatus failed = GetParam().operation.call(host);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.errorMessage(), "gazda indisponibilă");
    // The player class is taken before the activity, and the activity before the method is reached.
    EXPECT_EQ(host.acquiredHandles(), std::min(GetParam().failingStep, 2));
    EXPECT_EQ(host.releasedHandles(), host.acquiredHandles());
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_EQ(host.pendingTasks(), 0);
    EXPECT_THAT(host.calledMethods(), IsEmpty());

    // failNext arms a single failure, so the same host works again. A direct call has run its
    // method by now; a post needs runPostedTasks to get that far.
    EXPECT_TRUE(GetParam().operation.call(host).ok());
    host.runPostedTasks();
    EXPECT_THAT(host.calledMethods(), ElementsAre("StartListening"));
    EXPECT_THAT(host.taskFailures(), IsEmpty());
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_EQ(host.badReleases(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, HostCallFailure,
                         ::testing::Values(FailureCase{kAndroidCall, 0}, FailureCase{kAndroidCall, 1},
                                           FailureCase{kAndroidCall, 2}, FailureCase{kAndroidRunnableCall, 0},
                                           FailureCase{kAndroidRunnableCall, 1},
                                           FailureCase{kAndroidRunnableCall, 2}));

TEST(HostCallsPost, ReturnsBeforeTheHostMethodRunsAndTheHostRunsPostedCallsInOrder) {
    HeadlessHostActivity host;
    EXPECT_TRUE(HostCalls::post(host, "StartListening").ok());
    EXPECT_TRUE(HostCalls::post(host, "StopListening", std::nullopt).ok());
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_EQ(host.pendingTasks(), 2);
    // Posting took the two handles and gave them back, each time.
    EXPECT_EQ(host.acquiredHandles(), 4);
    EXPECT_EQ(host.heldHandles(), 0);

    EXPECT_EQ(host.runPostedTasks(), 2);
    EXPECT_THAT(host.calledMethods(), ElementsAre("StartListening", "StopListening"));
    for (const HeadlessHostActivity::Call& made : host.calls()) {
        EXPECT_TRUE(made.onUiThread);
        EXPECT_THAT(made.args, IsEmpty());
    }
    // The host's thread took fresh handles of its own and gave them back.
    EXPECT_EQ(host.acquiredHandles(), 8);
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_EQ(host.badReleases(), 0);
}

TEST(HostCallsPost, AFailureOnTheHostsThreadNeverReachesThePoster) {
    HeadlessHostActivity host;
    EXPECT_TRUE(HostCalls::post(host, "StartListening").ok());
    // Armed after the post has succeeded, so the failure strikes the method inside the task. The
    // poster already has its ok status, and the error is found in taskFailures.
    host.failNext(Step::Method, "recunoaștere indisponibilă");
    EXPECT_EQ(host.runPostedTasks(), 1);
    EXPECT_THAT(host.taskFailures(), ElementsAre("recunoaștere indisponibilă"));
    EXPECT_EQ(host.heldHandles(), 0);

    EXPECT_TRUE(HostCalls::post(host, "StopListening").ok());
    host.runPostedTasks();
    EXPECT_THAT(host.calledMethods(), ElementsAre("StopListening"));
}

TEST(HeadlessHostActivity, RefusesHandlesThatAreNotHeld) {
    HeadlessHostActivity host;
    const HostHandle playerClass = host.acquirePlayerClass().value();
    const HostHandle activity = host.currentActivity(playerClass).value();
    EXPECT_FALSE(host.callMethod(playerClass, "StartListening", {}).ok());  // not an activity
    host.release(activity);
    EXPECT_FALSE(host.callMethod(activity, "StartListening", {}).ok());  // given back already
    EXPECT_FALSE(host.runOnUiThread(activity, [](HostActivity&) { return HostStatus(); }).ok());
    host.release(activity);
    // The refused calls and the refused post do not count as bad releases; the second release of
    // the activity does.
    EXPECT_EQ(host.badReleases(), 1);
    host.release(playerClass);
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST(HeadlessHostActivity, RefusesAHandleTakenOnTheOtherThread) {
    HeadlessHostActivity host;
    const HostHandle playerClass = host.acquirePlayerClass().value();
    const HostHandle activity = host.currentActivity(playerClass).value();
    EXPECT_TRUE(host.runOnUiThread(activity,
                                   [activity](HostActivity& ui) {
                                       // The task uses the handle captured from the posting thread
                                       // instead of taking its own. Posting is accepted, and the
                                       // refusal appears as a task failure once the task runs.
                                       return HostStatus(ui.callMethod(activity, "StartListening", {}));
                                   })
                    .ok());
    host.release(activity);
    host.release(playerClass);
    host.runPostedTasks();
    ASSERT_EQ(host.taskFailures().size(), 1u);
    EXPECT_THAT(host.calledMethods(), IsEmpty());
}

struct SplitCase {
    const char* recognized;
    std::vector<std::string> alternatives;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.recognized << '"'; }

class SplitAlternatives : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitAlternatives, SplitsAtEverySeparatorKeepingEmptyPiecesAndTrimmingNothing) {
    EXPECT_EQ(HostCalls::splitAlternatives(GetParam().recognized), GetParam().alternatives);
}

// There is one piece more than there are separators: "~~trei" has two and gives two empty pieces
// and "trei". An empty text therefore gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(Texts, SplitAlternatives,
                         ::testing::Values(SplitCase{"doi~două~", {"doi", "două", ""}}, SplitCase{"", {""}},
                                           SplitCase{"8~Opt sute", {"8", "Opt sute"}},
                                           SplitCase{"unu", {"unu"}}, SplitCase{"~", {"", ""}},
                                           SplitCase{"~~trei", {"", "", "trei"}},
                                           SplitCase{" ora 5 ~ ora cinci", {" ora 5 ", " ora cinci"}}));

}  // namespace
}  // namespace numerale
