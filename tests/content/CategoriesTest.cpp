#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
#include "screens/MainMenuScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAreArray;

TEST(Categories, EveryKeyFindsItsOwnRowAndOnlyAKeyFindsOne) {
    for (std::string_view key :
         {CategoryKeys::numere, CategoryKeys::romane, CategoryKeys::ordinale, CategoryKeys::ore,
          CategoryKeys::date, CategoryKeys::bani, CategoryKeys::fractii}) {
        const Category* category = Categories::find(key);
        ASSERT_NE(category, nullptr) << key;
        EXPECT_EQ(category->key, key);
        EXPECT_EQ(&Categories::all()[Categories::indexOf(*category)], category) << key;
    }
    for (std::string_view other : {"Fracții", "numere", "", "Zile"}) {
        EXPECT_EQ(Categories::find(other), nullptr) << other;
        EXPECT_EQ(Categories::shownName(other, Languages::romanian()), other);
    }
}

TEST(Categories, TheSetUpMenuListsThemInTheTablesOrder) {
    Practice practice;
    EngineFixture fixture;
    fixture.show("MainMenu", [&practice](Engine& engine) { buildMainMenuScreen(engine, practice); });
    // Top to bottom, and left to right where two share a row.
    std::vector<std::string> rows;
    for (const ObjectRef& row : fixture.object("SetUp").children()) {
        if (row.name().ends_with("Pair")) {
            for (const ObjectRef& half : row.children()) rows.push_back(half.name());
        } else if (row.name().ends_with("Row") && row.child("Open")) {
            rows.push_back(row.name());
        }
    }

    std::vector<std::string> expected;
    for (const Category& category : Categories::all()) expected.push_back(std::string(category.key) + "Row");
    EXPECT_THAT(expected, ElementsAreArray({"NumereRow", "RomaneRow", "OrdinaleRow", "OreRow", "DateRow",
                                            "BaniRow", "FractiiRow"}));
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace numerale
