#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/services/headless/HeadlessAudioOutput.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "platform/services/headless/HeadlessHostActivity.h"
#include "platform/services/headless/HeadlessTextMetrics.h"
#include "platform/services/headless/HeadlessTextToSpeech.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

TEST(HeadlessAudioOutput, RecordsEveryCallInOrder) {
    HeadlessAudioOutput audio;
    const AudioClip music{"music", 30.0f};
    const AudioClip bell{"bell", 0.5f};
    audio.play(1, music, 0.8f, true);
    audio.playOnce(2, bell, 1.0f);
    audio.playOnce(2, bell, 0.5f);
    audio.setVolume(1, 0.25f);
    audio.pause(1);
    // FieldsAre unpacks each record by position, so adding or reordering its fields breaks these
    // lines. What a call does not supply is left empty, zero or false: setVolume has no clip,
    // pause has neither clip nor volume.
    EXPECT_THAT(audio.calls(), ElementsAre(FieldsAre("play", 1u, "music", 0.8f, true),
                                           FieldsAre("playOnce", 2u, "bell", 1.0f, false),
                                           FieldsAre("playOnce", 2u, "bell", 0.5f, false),
                                           FieldsAre("setVolume", 1u, "", 0.25f, false),
                                           FieldsAre("pause", 1u, "", 0.0f, false)));
    audio.clear();
    EXPECT_THAT(audio.calls(), IsEmpty());
}

TEST(HeadlessDeviceState, FollowsTheSystemSettingUntilToldOtherwise) {
    HeadlessDeviceState device;
    EXPECT_EQ(device.sleepPolicy(), SleepPolicy::SystemSetting);
    device.setSleepPolicy(SleepPolicy::NeverSleep);
    EXPECT_EQ(device.sleepPolicy(), SleepPolicy::NeverSleep);
}

TEST(HeadlessDeviceState, ARequestIsOnlyRecordedUntilTheUserAnswers) {
    HeadlessDeviceState device;
    device.requestPermission("microphone");
    // A repeated request is recorded again, not merged with the first.
    device.requestPermission("microphone");
    EXPECT_THAT(device.permissionRequests(), ElementsAre("microphone", "microphone"));
    EXPECT_FALSE(device.hasPermission("microphone"));

    device.grant("microphone");
    EXPECT_TRUE(device.hasPermission("microphone"));
    // Granting goes by name, so one permission says nothing about another.
    EXPECT_FALSE(device.hasPermission("camera"));
    device.revoke("microphone");
    EXPECT_FALSE(device.hasPermission("microphone"));
}

TEST(HeadlessTextToSpeech, RecordsEveryCallInOrder) {
    HeadlessTextToSpeech speech;
    speech.initialise("ro-RO");
    speech.speak("douăzeci și unu");
    speech.stop();
    speech.speak("șapte");
    speech.openSettings();
    EXPECT_THAT(speech.calls(), ElementsAre(FieldsAre("initialise", "ro-RO"),
                                            FieldsAre("speak", "douăzeci și unu"), FieldsAre("stop", ""),
                                            FieldsAre("speak", "șapte"), FieldsAre("openSettings", "")));
    // Holds just the texts passed to speak. The stop between them does not remove the first.
    EXPECT_THAT(speech.spoken(), ElementsAre("douăzeci și unu", "șapte"));
    EXPECT_EQ(speech.locale(), "ro-RO");
}

TEST(HeadlessTextToSpeech, ClearForgetsTheCallsButNotTheLocale) {
    HeadlessTextToSpeech speech;
    EXPECT_EQ(speech.locale(), "");
    speech.initialise("ro-RO");
    speech.speak("unu");
    // Empties both lists, while the locale set by initialise is state rather than a record and
    // stays.
    speech.clear();
    EXPECT_THAT(speech.calls(), IsEmpty());
    EXPECT_THAT(speech.spoken(), IsEmpty());
    EXPECT_EQ(speech.locale(), "ro-RO");
}

// Posts a task that calls `method` on the activity, taking and giving back the handles on each thread.
HostStatus postCallOf(HeadlessHostActivity& host, const std::string& method) {
    const HostResult<HostHandle> playerClass = host.acquirePlayerClass();
    const HostResult<HostHandle> activity = host.currentActivity(playerClass.value());
    // The task runs after this function has returned, so it copies the method name instead of
    // keeping the reference. It also takes handles of its own, because the ones out here are
    // released as soon as the task is posted.
    HostStatus posted = host.runOnUiThread(activity.value(), [method](HostActivity& ui) {
        const HostHandle uiClass = ui.acquirePlayerClass().value();
        const HostHandle uiActivity = ui.currentActivity(uiClass).value();
        // The status is kept in a variable so that both handles can be given back before it is
        // returned.
        HostStatus called = ui.callMethod(uiActivity, method, {});
        ui.release(uiActivity);
        ui.release(uiClass);
        return called;
    });
    host.release(activity.value());
    host.release(playerClass.value());
    // Tells whether posting worked. The outcome of the method call itself is returned by the task.
    return posted;
}

TEST(HeadlessHostActivity, RecordsThePostedCallsInOrder) {
    HeadlessHostActivity host;
    EXPECT_TRUE(postCallOf(host, "StartListening").ok());
    EXPECT_TRUE(postCallOf(host, "StopListening").ok());
    // Posting alone calls nothing; the methods run, in posting order, inside runPostedTasks, which
    // returns how many tasks it ran.
    EXPECT_THAT(host.calledMethods(), IsEmpty());
    EXPECT_EQ(host.runPostedTasks(), 2);
    EXPECT_THAT(host.calledMethods(), ElementsAre("StartListening", "StopListening"));
    // Each post takes two handles outside the task and two inside it, eight in all here. None held
    // and no bad release means that each was given back exactly once.
    EXPECT_EQ(host.heldHandles(), 0);
    EXPECT_EQ(host.badReleases(), 0);
    host.clear();
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_THAT(host.calledMethods(), IsEmpty());
}

struct MeasureCase {
    const char* text;
    float width;
    float height;
};

void PrintTo(const MeasureCase& measureCase, std::ostream* os) { *os << '"' << measureCase.text << '"'; }

class HeadlessTextMetricsMeasure : public ::testing::TestWithParam<MeasureCase> {};

// At font size 10 a code point is 5 wide and a line 12 high.
TEST_P(HeadlessTextMetricsMeasure, CountsCodePointsOfTheLongestLine) {
    const TextSize size = HeadlessTextMetrics().measure(GetParam().text, 10.0f);
    EXPECT_FLOAT_EQ(size.width, GetParam().width);
    EXPECT_FLOAT_EQ(size.height, GetParam().height);
}

// Width counts code points, not bytes: "ș" takes two bytes in UTF-8 but is 5 wide. The longest of
// three lines, "șapte", gives 5 * 5 = 25, and the height is 3 * 12 = 36. Empty text still has one
// line, and a trailing line break opens another, so "ab\n" is 24 high.
INSTANTIATE_TEST_SUITE_P(Texts, HeadlessTextMetricsMeasure,
                         ::testing::Values(MeasureCase{"", 0.0f, 12.0f}, MeasureCase{"abc", 15.0f, 12.0f},
                                           MeasureCase{"ș", 5.0f, 12.0f}, MeasureCase{"șapte", 25.0f, 12.0f},
                                           MeasureCase{"unu\nșapte\ndoi", 25.0f, 36.0f},
                                           MeasureCase{"ab\n", 10.0f, 24.0f},
                                           MeasureCase{"\n", 0.0f, 24.0f}));

TEST(HeadlessTextMetrics, ScalesWithTheFontSize) {
    const TextSize size = HeadlessTextMetrics().measure("ab\ncd", 20.0f);
    EXPECT_FLOAT_EQ(size.width, 20.0f);
    EXPECT_FLOAT_EQ(size.height, 48.0f);
}

}  // namespace
}  // namespace numerale
