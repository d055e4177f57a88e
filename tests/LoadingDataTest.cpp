#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoadingData.h"

namespace numerale {
namespace {

void expectInitialValues() {
    EXPECT_EQ(LoadingData::sceneToLoad, "intelege");
    EXPECT_EQ(LoadingData::nrOptions, 5);
    EXPECT_EQ(LoadingData::mode, Mode::Both);
    EXPECT_EQ(LoadingData::nrLives, 5);
    EXPECT_EQ(LoadingData::nrExercitii, 10);
    EXPECT_EQ(LoadingData::nrItemi, 0);
    EXPECT_EQ(LoadingData::dificultateOrdinal, Difficulty::Easy);
    EXPECT_EQ(LoadingData::dificultateRoman, Difficulty::Easy);
    EXPECT_EQ(LoadingData::dificultateInt, Difficulty::Easy);
    EXPECT_EQ(LoadingData::dificultateMoney, Difficulty::Easy);
    EXPECT_EQ(LoadingData::dificultateFraction, Difficulty::Hard);
    EXPECT_EQ(LoadingData::categorii.count(), 0);
    EXPECT_EQ(LoadingData::setUpCategories, (std::vector<std::string>{"Numere"}));
}

TEST(LoadingData, ResetGivesTheValuesOfAFreshProcess) {
    LoadingData::sceneToLoad = "vorbeste";
    LoadingData::nrOptions = 3;
    LoadingData::mode = Mode::Audio;
    LoadingData::nrLives = 7;
    LoadingData::nrExercitii = kWithoutEnd;
    LoadingData::nrItemi = 12;
    LoadingData::dificultateOrdinal = Difficulty::Hard;
    LoadingData::dificultateRoman = Difficulty::Medium;
    LoadingData::dificultateInt = Difficulty::Hard;
    LoadingData::dificultateMoney = Difficulty::Medium;
    LoadingData::dificultateFraction = Difficulty::Easy;
    LoadingData::categorii.add("Ore", CategoryScore(1, 2));
    LoadingData::setUpCategories = {"Ore", "Bani"};

    LoadingData::resetToInitialValues();

    expectInitialValues();
}

TEST(LoadingData, EnumerationsKeepTheirValuesAndLabels) {
    EXPECT_EQ(static_cast<int32_t>(Mode::Audio), 0);
    EXPECT_EQ(static_cast<int32_t>(Mode::Read), 1);
    EXPECT_EQ(static_cast<int32_t>(Mode::Both), 2);
    EXPECT_EQ(static_cast<int32_t>(Difficulty::Easy), 0);
    EXPECT_EQ(static_cast<int32_t>(Difficulty::Medium), 1);
    EXPECT_EQ(static_cast<int32_t>(Difficulty::Hard), 2);
    EXPECT_EQ(label(Mode::Audio), "mode.heard");
    EXPECT_EQ(label(Mode::Read), "mode.read");
    EXPECT_EQ(label(Mode::Both), "mode.both");
    EXPECT_EQ(label(Difficulty::Easy), "difficulty.easy");
    EXPECT_EQ(label(Difficulty::Medium), "difficulty.medium");
    EXPECT_EQ(label(Difficulty::Hard), "difficulty.hard");
}

}  // namespace
}  // namespace numerale
