/*
 * Checks the table of exercise categories: lookup by key, the order in which the set-up menu shows
 * them, and what their builders draw at each difficulty. The checks on draws share one path, in
 * which drawnBy builds thousands of items from a fixed seed, turns each into a string by a measure
 * the caller passes, and counts how often each string came up. The expectations then look at which
 * strings occur and, where the spread matters, at how often.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/CountedNouns.h"
#include "content/Practice.h"
#include "content/WrittenShape.h"
#include "screens/MainMenuScreen.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

using ::testing::ElementsAreArray;

TEST(Categories, EveryKeyFindsItsOwnRowAndOnlyAKeyFindsOne) {
    for (std::string_view key :
         {CategoryKeys::numere, CategoryKeys::romane, CategoryKeys::ordinale, CategoryKeys::ore,
          CategoryKeys::date, CategoryKeys::bani, CategoryKeys::fractii, CategoryKeys::numarare,
          CategoryKeys::telefon, CategoryKeys::zecimale}) {
        const Category* category = Categories::find(key);
        ASSERT_NE(category, nullptr) << key;
        EXPECT_EQ(category->key, key);
        // Comparing addresses shows that find returns the row inside the table itself, and that
        // indexOf leads back to that same row.
        EXPECT_EQ(&Categories::all()[Categories::indexOf(*category)], category) << key;
    }
    // Keys match exactly: neither the shown name with its diacritics nor another letter case finds
    // a row. shownName hands back a text it does not know unchanged.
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
    // A container named "...Pair" holds two categories side by side, so its children are taken in
    // its place. A "...Row" counts only when it has an "Open" child, which keeps other rows of the
    // panel out of the list.
    for (const ObjectRef& row : fixture.object("SetUp").children()) {
        if (row.name().ends_with("Pair")) {
            for (const ObjectRef& half : row.children()) rows.push_back(half.name());
        } else if (row.name().ends_with("Row") && row.child("Open")) {
            rows.push_back(row.name());
        }
    }

    std::vector<std::string> expected;
    for (const Category& category : Categories::all()) expected.push_back(std::string(category.key) + "Row");
    // The table is first compared with names written out here, so that a reordered table fails
    // even when the menu follows it faithfully.
    EXPECT_THAT(expected,
                ElementsAreArray({"NumereRow", "RomaneRow", "OrdinaleRow", "OreRow", "DateRow", "BaniRow",
                                  "FractiiRow", "NumarareRow", "TelefonRow", "ZecimaleRow"}));
    EXPECT_EQ(rows, expected);
}

// What `draws` items of the category `key` at `difficulty` come to, by a measure of each.
template <typename Measure>
std::map<std::string, int> drawnBy(std::string_view key, Difficulty difficulty, Measure measure,
                                   int draws = 6000) {
    // The result of find is dereferenced unchecked, so `key` must be one of the CategoryKeys.
    const Category& category = *Categories::find(key);
    // The fixed seed makes each call draw the same sequence again, so a count near its limit
    // cannot pass on one run and fail on the next.
    RandomSource random(7);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i)
        ++counts[measure(category.build(random, category.rangeAt(difficulty), difficulty))];
    return counts;
}

// Gets the number back from the written form alone; value() throws when that form is not a count
// followed by a known noun.
int32_t countOf(const ExerciseItem& item) { return CountedNouns::ofWritten(item.written).value().count; }

TEST(Categories, CountingDrawsEasyToTenMediumToAHundredAndHardByItsNumberOfDigits) {
    const auto count = [](const ExerciseItem& item) { return std::to_string(countOf(item)); };
    const std::map<std::string, int> easy = drawnBy(CategoryKeys::numarare, Difficulty::Easy, count);
    EXPECT_EQ(easy.size(), 10U);
    // The map sorts its keys as text, where "0" would come before "1". With ten different counts,
    // "1" first and "10" present, zero is ruled out.
    EXPECT_EQ(easy.begin()->first, "1");
    EXPECT_EQ(easy.count("10"), 1U);
    const std::map<std::string, int> medium = drawnBy(CategoryKeys::numarare, Difficulty::Medium, count);
    // With 6000 draws over 100 values, each is expected about 60 times, so a value that never
    // appears points to the range and not to chance.
    EXPECT_EQ(medium.size(), 100U);
    // A million comes as often as any value of six digits.
    const auto digits = [](const ExerciseItem& item) {
        // The inner to_string writes the count and the outer one its length: 4821 becomes "4821"
        // and then "4".
        return std::to_string(std::to_string(countOf(item)).size());
    };
    const std::map<std::string, int> hard = drawnBy(CategoryKeys::numarare, Difficulty::Hard, digits);
    EXPECT_THAT(hard, ::testing::SizeIs(6));
    // Six lengths share 6000 draws, hence about 1000 each. Drawing evenly from all values up to a
    // million would instead give six digits about nine times in ten, roughly 5400 draws.
    for (const auto& [length, drawn] : hard) EXPECT_NEAR(drawn, 1000, 150) << length << " digits";
    const auto noun = [](const ExerciseItem& item) {
        return std::string(CountedNouns::ofWritten(item.written)->noun->singular);
    };
    EXPECT_EQ(drawnBy(CategoryKeys::numarare, Difficulty::Hard, noun).size(), CountedNouns::all().size());
}

TEST(Categories, PhoneNumbersAskTheLastGroupTheLastSixDigitsOrTheWholeNumber) {
    const auto shape = [](const ExerciseItem& item) { return WrittenShape::of(item.written); };
    // ElementsAre wants exactly these shapes, in the map's text order: "ddd" sorts before "dddd",
    // and below a space sorts before a "d".
    EXPECT_THAT(drawnBy(CategoryKeys::telefon, Difficulty::Easy, shape),
                ::testing::ElementsAre(::testing::Key("ddd"), ::testing::Key("dddd")));
    EXPECT_THAT(drawnBy(CategoryKeys::telefon, Difficulty::Medium, shape),
                ::testing::ElementsAre(::testing::Key("ddd ddd")));
    EXPECT_THAT(drawnBy(CategoryKeys::telefon, Difficulty::Hard, shape),
                ::testing::ElementsAre(::testing::Key("ddd ddd dddd"), ::testing::Key("dddd ddd ddd")));
    // Both groupings of a whole number begin with at least three digits, so the first three
    // characters never include a space.
    const auto prefix = [](const ExerciseItem& item) { return item.written.substr(0, 3); };
    std::set<std::string> prefixes;
    for (const auto& [drawn, times] : drawnBy(CategoryKeys::telefon, Difficulty::Hard, prefix))
        prefixes.insert(drawn);
    EXPECT_EQ(prefixes,
              (std::set<std::string>{"021", "072", "073", "074", "075", "076", "077", "078", "079"}));
}

TEST(Categories, DecimalsGrowByTheirNumberOfDigits) {
    // Only the digits count towards the length; a comma, a sign, a space or a unit does not.
    const auto digits = [](const ExerciseItem& item) {
        return std::to_string(std::count_if(item.written.begin(), item.written.end(),
                                            [](char c) { return c >= '0' && c <= '9'; }));
    };
    const auto lengths = [&](Difficulty difficulty) {
        std::set<std::string> found;
        for (const auto& [length, times] : drawnBy(CategoryKeys::zecimale, difficulty, digits))
            found.insert(length);
        return found;
    };
    // A decimal number has two digits at least, a temperature two at most.
    EXPECT_EQ(lengths(Difficulty::Easy), (std::set<std::string>{"1", "2"}));
    EXPECT_EQ(lengths(Difficulty::Medium), (std::set<std::string>{"2", "3"}));
    EXPECT_EQ(lengths(Difficulty::Hard), (std::set<std::string>{"2", "4", "5"}));
    const auto notation = [](const ExerciseItem& item) { return WrittenShape::notationOf(item.written); };
    // The keys stand in the map's text order, so a new notation has to be listed at its sorted
    // place and not at the end.
    EXPECT_THAT(drawnBy(CategoryKeys::zecimale, Difficulty::Medium, notation),
                ::testing::ElementsAre(::testing::Key("ad a"), ::testing::Key("d a"), ::testing::Key("d,d"),
                                       ::testing::Key("d,d %")));
}

}  // namespace
}  // namespace numerale
