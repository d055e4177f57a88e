/*
 * Pins the seeded random source in two ways. Exact outputs for fixed seeds guard the sequence
 * itself, while range and frequency checks guard what is derived from it: integers from a minimum
 * up to but not including a bound, and floats from 0 up to but not including 1. The seeds are
 * fixed, so even the statistical tests give the same result on every run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/random/RandomSource.h"

namespace numerale {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::Le;
using ::testing::Lt;

// Advances the source it is given. Comparing two sequences therefore takes two sources in the same
// state, not two calls on one.
std::vector<uint64_t> firstDraws(RandomSource& random, size_t count) {
    std::vector<uint64_t> draws;
    for (size_t i = 0; i < count; ++i) draws.push_back(random.nextU64());
    return draws;
}

// Pinned outputs: a change here changes every seeded sequence of the app (saved exercises, reproduced bugs,
// the native and web builds' agreement), so it must be on purpose.
TEST(RandomSource, GivesTheKnownSequenceForASeed) {
    RandomSource zero;
    EXPECT_THAT(firstDraws(zero, 4), ElementsAre(0x99EC5F36CB75F2B4u, 0xBF6E1F784956452Au,
                                                 0x1A5F849D4933E6E0u, 0x6AA594F1262D2D2Cu));
    RandomSource fortyTwo(42);
    EXPECT_THAT(firstDraws(fortyTwo, 4), ElementsAre(0x15780B2E0C2EC716u, 0x6104D9866D113A7Eu,
                                                     0xAE17533239E499A1u, 0xECB8AD4703B360A1u));
}

TEST(RandomSource, GivesTheKnownRangesAndFloatsForASeed) {
    RandomSource dice(42);
    std::vector<int32_t> rolls;
    // The upper bound is excluded, so 1 and 7 give the six faces of a die.
    for (int i = 0; i < 10; ++i) rolls.push_back(dice.range(1, 7));
    EXPECT_THAT(rolls, ElementsAre(1, 1, 6, 6, 5, 1, 5, 4, 5, 6));

    RandomSource wide(42);
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(wide.range(kMin, kMax), -1582902716);
    EXPECT_EQ(wide.range(kMin, kMax), 1310069764);
    EXPECT_EQ(wide.range(kMin, kMax), 1744563411);

    RandomSource unit(42);
    // One step is 2 to the power of -24. The numerators are the top 24 bits of the draws pinned
    // above for seed 42: 0x15780B is 1406987. Float holds such integers exactly, so equality is
    // fair.
    constexpr float kStep = 1.0f / 16777216.0f;
    EXPECT_EQ(unit.unitFloat(), 1406987.0f * kStep);
    EXPECT_EQ(unit.unitFloat(), 6358233.0f * kStep);
    EXPECT_EQ(unit.unitFloat(), 11409235.0f * kStep);
}

TEST(RandomSource, TheSameSeedGivesTheSameSequence) {
    RandomSource first(977);
    RandomSource second(977);
    EXPECT_EQ(firstDraws(first, 50), firstDraws(second, 50));

    RandomSource reseeded(5);
    // Moves the state away from its seed, so that reseeding has something to undo.
    reseeded.nextU64();
    reseeded.reseed(977);
    RandomSource fresh(977);
    EXPECT_EQ(firstDraws(reseeded, 50), firstDraws(fresh, 50));

    RandomSource other(978);
    RandomSource again(977);
    EXPECT_NE(firstDraws(other, 4), firstDraws(again, 4));
}

TEST(RandomSource, ABoundNotAboveTheMinimumGivesTheMinimum) {
    RandomSource random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // A bound below the minimum does not swap the two; the result is still the first argument.
    EXPECT_EQ(random.range(5, -3), 5);
    // The widest reversed pair: subtracting these two in int32_t would overflow.
    EXPECT_EQ(random.range(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()),
              std::numeric_limits<int32_t>::max());
}

TEST(RandomSource, ReachesBothEndsAndNeverTheBound) {
    RandomSource random(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(random.range(-3, 2));
    EXPECT_EQ(seen, (std::set<int32_t>{-3, -2, -1, 0, 1}));

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    std::set<int32_t> top;
    std::set<int32_t> bottom;
    for (int i = 0; i < 200; ++i) {
        // The bound itself is the largest int32_t, so only the two values below it can come up.
        // The next line does the same at the lower end, where the minimum itself must be
        // reachable.
        top.insert(random.range(kMax - 2, kMax));
        bottom.insert(random.range(kMin, kMin + 2));
    }
    EXPECT_EQ(top, (std::set<int32_t>{kMax - 2, kMax - 1}));
    EXPECT_EQ(bottom, (std::set<int32_t>{kMin, kMin + 1}));
}

TEST(RandomSource, TheFullSpanCoversBothSigns) {
    RandomSource random(11);
    // Both extremes start at 0, so a source that gave only one sign would leave one of them there
    // and fail.
    int32_t lowest = 0;
    int32_t highest = 0;
    for (int i = 0; i < 1000; ++i) {
        const int32_t drawn =
            random.range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    // A thousand uniform draws over 2^32 values land within 1% of both ends almost surely; the seed is fixed.
    EXPECT_LT(lowest, std::numeric_limits<int32_t>::min() / 100 * 99);
    // Dividing before multiplying keeps the limit within int32_t.
    EXPECT_GT(highest, std::numeric_limits<int32_t>::max() / 100 * 99);
}

TEST(RandomSource, DrawsEveryValueOfASmallRangeEquallyOften) {
    RandomSource random(2024);
    std::array<int32_t, 6> counts{};
    for (int i = 0; i < 600000; ++i) ++counts[static_cast<size_t>(random.range(0, 6))];
    // Each expects 100000 with a standard deviation near 290: 2% is about seven of them.
    for (int32_t count : counts) EXPECT_THAT(count, AllOf(Ge(98000), Le(102000)));
}

TEST(RandomSource, UnitFloatsFillTheHalfOpenInterval) {
    RandomSource random(8);
    std::array<int32_t, 10> tenths{};
    for (int i = 0; i < 100000; ++i) {
        const float drawn = random.unitFloat();
        // ASSERT rather than EXPECT, because a value outside the interval would index past the
        // array on the next line. The largest float below 1, times ten, still rounds to less than
        // 10, so the last index is 9.
        ASSERT_THAT(drawn, AllOf(Ge(0.0f), Lt(1.0f)));
        ++tenths[static_cast<size_t>(drawn * 10.0f)];
    }
    // Each tenth expects 10000 with a standard deviation near 95, so the 5% allowed is more than
    // five of them.
    for (int32_t count : tenths) EXPECT_THAT(count, AllOf(Ge(9500), Le(10500)));
}

}  // namespace
}  // namespace numerale
