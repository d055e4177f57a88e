/*
 * Checks the list of items a learner got wrong and the shuffling of such a list into a new order.
 * Items enter through add, which keeps one entry for a category and written form, with the answer
 * given first, and they stay in the order they came until clear empties the list. The shuffle
 * draws on a seeded RandomSource, so its results can be compared seed by seed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/MissedItems.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// The words get a prefix so that they differ from the written form and a mix-up of the two fields
// shows.
ExerciseItem item(const char* written) { return {written, std::string("words of ") + written, written}; }

// Each listed item as "category written given".
std::vector<std::string> listed(const MissedItems& missed) {
    std::vector<std::string> shown;
    // An empty answer leaves a space at the end, as in "Numere 12 ".
    for (const MissedItem& each : missed.items())
        shown.push_back(each.category + " " + each.item.written + " " + each.given);
    return shown;
}

TEST(MissedItems, ListsEachItemOnceInTheOrderFirstMissedWithWhatWasFirstGiven) {
    MissedItems missed;
    EXPECT_TRUE(missed.add("Numere", item("7"), "8"));
    EXPECT_TRUE(missed.add("Numere", item("12"), ""));
    EXPECT_FALSE(missed.add("Numere", item("7"), "9")) << "the same item, drawn and missed again";
    EXPECT_TRUE(missed.add("Romane", item("VII"), "VIII"));
    EXPECT_TRUE(missed.add("Date", item("1/2/2000"), "x"));
    EXPECT_TRUE(missed.add("Fractii", item("1/2"), "x")) << "another category's item of the same form";
    // The refused add left no trace: 7 still stands first, with 8 and not 9.
    EXPECT_THAT(listed(missed), ElementsAre("Numere 7 8", "Numere 12 ", "Romane VII VIII", "Date 1/2/2000 x",
                                            "Fractii 1/2 x"));
    EXPECT_EQ(missed.items()[0].item.words, "words of 7");
    missed.clear();
    EXPECT_TRUE(missed.empty());
}

TEST(MissedItems, KeepsALongAnswerToItsFirstCodePoints) {
    MissedItems missed;
    std::string heard;
    // Sixty letters in 120 bytes, so a limit counted in bytes would keep too few of them or split
    // one.
    for (int i = 0; i < 30; ++i) heard += "șț";  // two bytes each
    missed.add("Numere", item("7"), heard);
    const std::string& kept = missed.items()[0].given;
    EXPECT_EQ(kept, heard.substr(0, 2 * MissedItems::kGivenCodePoints) + "…");

    // Exactly at the limit nothing is cut and no ellipsis is added.
    const std::string exact(MissedItems::kGivenCodePoints, 'x');
    missed.add("Numere", item("8"), exact);
    EXPECT_EQ(missed.items()[1].given, exact);
}

std::vector<MissedItem> itemsWritten(std::initializer_list<const char*> written) {
    std::vector<MissedItem> items;
    for (const char* each : written) items.push_back({"Numere", item(each), ""});
    return items;
}

std::vector<std::string> writtenOf(const std::vector<MissedItem>& items) {
    std::vector<std::string> written;
    for (const MissedItem& each : items) written.push_back(each.item.written);
    return written;
}

TEST(InNewOrder, GivesTheSameItemsNeverInTheOrderGivenAndTheSameOrderForTheSameSeed) {
    struct Case {
        std::vector<MissedItem> given;
        // Two items have 1 other order and three have 3! - 1 = 5. Seven have 5039, of which 200
        // seeds must reach 150.
        size_t ordersSeen;  // at least, over the seeds: every other order of two or three items
    };
    for (const Case& c : {Case{itemsWritten({"1", "2"}), 1}, Case{itemsWritten({"1", "2", "3"}), 5},
                          Case{itemsWritten({"1", "2", "3", "4", "5", "6", "7"}), 150}}) {
        std::set<std::vector<std::string>> orders;
        for (uint64_t seed = 0; seed < 200; ++seed) {
            RandomSource random(seed);
            const std::vector<std::string> order = writtenOf(inNewOrder(random, c.given));
            EXPECT_THAT(order, UnorderedElementsAreArray(writtenOf(c.given)));
            EXPECT_NE(order, writtenOf(c.given)) << "seed " << seed;
            orders.insert(order);
            // A fresh source from the same seed, since the first has moved on with its draws.
            RandomSource again(seed);
            EXPECT_EQ(writtenOf(inNewOrder(again, c.given)), order);
        }
        EXPECT_GE(orders.size(), c.ordersSeen) << c.given.size() << " items";
    }
}

TEST(InNewOrder, LeavesOneItemOrNoneAsItIs) {
    RandomSource random(3);
    EXPECT_THAT(writtenOf(inNewOrder(random, itemsWritten({"5"}))), ElementsAre("5"));
    EXPECT_TRUE(inNewOrder(random, {}).empty());
}

}  // namespace
}  // namespace numerale
