#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/UnderstandingActivity.h"
#include "content/Practice.h"
#include "content/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/services/headless/HeadlessDeviceState.h"
#include "scenario/AppSession.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;

// What a device holds after a visit of the app as it is built today, byte for byte, under the keys the page
// passes on to the program (it adds "numerale." to each): the next builds open with all of it.
constexpr int32_t kVisitDay = HeadlessDeviceState::kDefaultToday;
const std::string kHistory = "numerale-history 1\nday\t" + std::to_string(kVisitDay - 1) +
                             "\tNumere\t4\t3\nitem\tRomane\t1\t" + std::to_string(kVisitDay) +
                             "\tIX\tNouă\tnouă\n";
constexpr std::string_view kSetUp =
    "mode 1\ncategories Ore Bani\ndifficulty Numere 0\ndifficulty Romane 0\ndifficulty Ordinale 0\n"
    "difficulty Ore 1\ndifficulty Bani 2\ndifficulty Fractii 0\nlives 3\nbuttons 4\nexercises 20\n";
constexpr std::string_view kLevel =
    "numerale-level 1\nscene\tintelege\nsettings\t0\t5\t5\t10\ndifficulty\tNumere\t0\ndifficulty\tRomane\t0\n"
    "difficulty\tOrdinale\t0\ndifficulty\tOre\t0\ndifficulty\tBani\t0\ndifficulty\tFractii\t0\n"
    "score\tNumere\t0\t0\nasked\tNumere\t19\tNouăsprezece\tnouăsprezece\t\nprogress\t0\t0\t0\t5\t1516\t1\t1"
    "\n";

// A visit's history, set-up choice, volumes and language.
TEST(StoredValues, WhatTodaysBuildStoredIsReadUnderItsKeys) {
    AppSession app(3);
    HeadlessPreferenceStore& device = app.fixture().preferenceStore();
    device.setRaw("numerale.history", kHistory);
    device.setRaw("numerale.setup", std::string(kSetUp));
    device.setRaw("volume", "0.25");
    device.setRaw("soundsVolume", "0.5");
    device.setRaw("language", "en");
    app.open();

    // The history: the day practised and the item due today.
    EXPECT_EQ(app.practice.history.practice().figuresOf("Numere").size(), 1u);
    EXPECT_EQ(app.practice.history.reviews().dueCount(kVisitDay), 1);
    // The set-up's choice, which the set-up opens with.
    EXPECT_EQ(app.practice.mode, Mode::Read);
    EXPECT_THAT(app.practice.setUpCategories, ElementsAre("Ore", "Bani"));
    EXPECT_EQ(app.practice.lives, 3);
    EXPECT_EQ(app.practice.answerButtons, 4);
    EXPECT_EQ(app.practice.levelLength, 20);
    // The volumes.
    EXPECT_EQ(app.engine().preferences().getFloat(StoredKeys::musicVolume, -1), 0.25f);
    EXPECT_EQ(app.engine().preferences().getFloat(StoredKeys::soundsVolume, -1), 0.5f);
    // The interface's language.
    EXPECT_EQ(app.engine().texts().code(), "en");
    // The keys are those the page has always passed on.
    EXPECT_EQ(StoredKeys::history, "numerale.history");
    EXPECT_EQ(StoredKeys::setUp, "numerale.setup");
    EXPECT_EQ(StoredKeys::level, "numerale.level");
}

// A level left in the middle, resumed on its screen at its item.
TEST(StoredValues, ALevelTodaysBuildKeptIsResumed) {
    AppSession app(3);
    app.fixture().preferenceStore().setRaw("numerale.level", std::string(kLevel));
    app.open();
    ASSERT_EQ(app.screen(), "intelege");
    const auto* activity = app.engine().find("UnderstandingActivity").getComponent<UnderstandingActivity>();
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->turn.item.written, "19");
    EXPECT_EQ(app.practice.scores.keys(), std::vector<std::string>{"Numere"});
}

}  // namespace
}  // namespace numerale
