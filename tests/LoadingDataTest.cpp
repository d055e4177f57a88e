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
    EXPECT_EQ(LoadingData::dificultateOrdinal, Dificultate::Easy);
    EXPECT_EQ(LoadingData::dificultateRoman, Dificultate::Easy);
    EXPECT_EQ(LoadingData::dificultateInt, Dificultate::Easy);
    EXPECT_EQ(LoadingData::dificultateMoney, Dificultate::Easy);
    EXPECT_EQ(LoadingData::dificultateFraction, Dificultate::Hard);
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
    LoadingData::dificultateOrdinal = Dificultate::Hard;
    LoadingData::dificultateRoman = Dificultate::Medium;
    LoadingData::dificultateInt = Dificultate::Hard;
    LoadingData::dificultateMoney = Dificultate::Medium;
    LoadingData::dificultateFraction = Dificultate::Easy;
    LoadingData::categorii.add("Ore", Categorie(1, 2));
    LoadingData::setUpCategories = {"Ore", "Bani"};

    LoadingData::resetToInitialValues();

    expectInitialValues();
}

TEST(LoadingData, EnumerationsKeepTheirValuesAndLabels) {
    EXPECT_EQ(static_cast<int32_t>(Mode::Audio), 0);
    EXPECT_EQ(static_cast<int32_t>(Mode::Read), 1);
    EXPECT_EQ(static_cast<int32_t>(Mode::Both), 2);
    EXPECT_EQ(static_cast<int32_t>(Dificultate::Easy), 0);
    EXPECT_EQ(static_cast<int32_t>(Dificultate::Medium), 1);
    EXPECT_EQ(static_cast<int32_t>(Dificultate::Hard), 2);
    EXPECT_EQ(label(Mode::Audio), "Auzit");
    EXPECT_EQ(label(Mode::Read), "Scris");
    EXPECT_EQ(label(Mode::Both), "Amândouă");
    EXPECT_EQ(label(Dificultate::Easy), "UȘOR");
    EXPECT_EQ(label(Dificultate::Medium), "MEDIU");
    EXPECT_EQ(label(Dificultate::Hard), "GREU");
}

}  // namespace
}  // namespace numerale
