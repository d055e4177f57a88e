#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/LevelScores.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// One step on the map: "+Key" adds, "-Key" removes, "clear" empties.
void apply(LevelScores& map, const std::vector<std::string>& steps) {
    for (const std::string& step : steps) {
        if (step == "clear") {
            map.clear();
        } else if (step[0] == '+') {
            map.add(step.substr(1), CategoryScore(0, 0));
        } else {
            map.remove(step.substr(1));
        }
    }
}

struct OrderCase {
    std::vector<std::string> steps;
    std::vector<std::string> keys;
};

class CategoryMapOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CategoryMapOrder, ListsKeysInTheOrderOfTheirPlaces) {
    LevelScores map;
    apply(map, GetParam().steps);
    EXPECT_THAT(map.keys(), ElementsAreArray(GetParam().keys));
    EXPECT_EQ(map.count(), static_cast<int32_t>(GetParam().keys.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Places, CategoryMapOrder,
    ::testing::Values(
        // A removal frees a place that the next key added takes.
        OrderCase{{"+Numere", "+Ore", "+Bani", "-Ore", "+Date"}, {"Numere", "Date", "Bani"}},
        // Freed places are refilled most recent first.
        OrderCase{{"+Numere", "+Ore", "+Bani", "-Ore", "-Numere", "+Date", "+Fractii"},
                  {"Date", "Fractii", "Bani"}},
        // With no freed place left, a key goes after all others.
        OrderCase{{"+Numere", "+Ore", "-Numere", "+Date", "+Bani"}, {"Date", "Ore", "Bani"}},
        // The menu's own sequence: "Numere" off, "Ore" on, "Numere" on again.
        OrderCase{{"+Numere", "-Numere", "+Ore", "+Numere"}, {"Ore", "Numere"}},
        // Removing the last entry frees the last place.
        OrderCase{{"+Numere", "+Ore", "-Ore", "+Romane", "+Bani"}, {"Numere", "Romane", "Bani"}},
        // Emptying forgets every place, freed ones included.
        OrderCase{{"+Numere", "+Ore", "+Bani", "-Ore", "clear", "+Date", "+Fractii"}, {"Date", "Fractii"}},
        // A refused add or a removal of an absent key changes nothing.
        OrderCase{{"+Numere", "+Ore", "+Numere", "-Bani", "+Date"}, {"Numere", "Ore", "Date"}}));

TEST(LevelScores, RefusesAKeyThatIsPresentAndKeepsItsScores) {
    LevelScores map;
    ASSERT_TRUE(map.add("Numere", CategoryScore(0, 0)));
    map.find("Numere")->presented = 4;
    map.find("Numere")->rightFirstTry = 3;

    EXPECT_FALSE(map.add("Numere", CategoryScore(0, 0)));
    ASSERT_NE(map.find("Numere"), nullptr);
    EXPECT_EQ(map.find("Numere")->rightFirstTry, 3);
    EXPECT_EQ(map.find("Numere")->presented, 4);
    EXPECT_EQ(map.count(), 1);
}

TEST(LevelScores, ComparesKeysExactly) {
    LevelScores map;
    map.add("Fractii", CategoryScore(0, 0));
    EXPECT_TRUE(map.contains("Fractii"));
    EXPECT_FALSE(map.contains("fractii"));
    EXPECT_FALSE(map.contains("Fracții"));
    EXPECT_EQ(map.find("Numere"), nullptr);
    EXPECT_FALSE(map.remove("Numere"));
}

TEST(LevelScores, ARecordKeepsItsAddressWhileOtherKeysComeAndGo) {
    LevelScores map;
    map.add("Numere", CategoryScore(0, 0));
    CategoryScore* numere = map.find("Numere");
    for (const Category& category : Categories::all()) map.add(category.key, CategoryScore(0, 0));
    map.remove("Ore");
    numere->presented += 1;
    EXPECT_EQ(map.find("Numere"), numere);
    EXPECT_EQ(map.find("Numere")->presented, 1);
}

TEST(LevelScores, ASwitchedOffCategoryComesBackWithANewRecord) {
    LevelScores map;
    map.add("Ore", CategoryScore(0, 0));
    *map.find("Ore") = CategoryScore(2, 5);
    map.remove("Ore");
    map.add("Ore", CategoryScore(0, 0));
    EXPECT_EQ(map.find("Ore")->rightFirstTry, 0);
    EXPECT_EQ(map.find("Ore")->presented, 0);
    EXPECT_THAT(map.keys(), ElementsAre("Ore"));
}

TEST(LevelScores, CountsOnlyPresentKeysAndNeverPutsCurentAboveMaxim) {
    LevelScores map;
    map.add("Numere", CategoryScore(0, 0));
    EXPECT_FALSE(map.countAnsweredRight("Numere"));  // nothing presented yet
    EXPECT_TRUE(map.countPresented("Numere"));
    EXPECT_TRUE(map.countAnsweredRight("Numere"));
    EXPECT_FALSE(map.countAnsweredRight("Numere"));  // a second right answer to the same item
    EXPECT_FALSE(map.countPresented(""));
    EXPECT_FALSE(map.countPresented("Eroare"));
    EXPECT_FALSE(map.countAnsweredRight("Eroare"));
    EXPECT_THAT(map.keys(), ElementsAre("Numere"));
    EXPECT_EQ(map.find("Numere")->rightFirstTry, 1);
    EXPECT_EQ(map.find("Numere")->presented, 1);
}

}  // namespace
}  // namespace numerale
