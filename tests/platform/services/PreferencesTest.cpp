/*
 * Checks how float preferences travel through a text store. Some tests put raw text into the
 * headless store and read it through Preferences, which shows what counts as a number; others
 * write a float and read it back or look at the stored text. A distinctive fallback reveals when a
 * value was treated as absent. The store and the reader are told apart throughout: a key can exist
 * in the store and still read as absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "platform/services/Preferences.h"
#include "platform/services/headless/HeadlessPreferenceStore.h"

namespace numerale {
namespace {

// None of the read cases expects this number, so getting it back means that the text was refused.
constexpr float kFallback = -7.0f;

// Equality on floats cannot tell -0.0 from 0.0, but their bits differ. The copy through memcpy
// avoids reading a float through a pointer to another type, which is undefined.
uint32_t bitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct ReadCase {
    std::string stored;
    std::optional<float> expected;  // nullopt: reads as absent
};

void PrintTo(const ReadCase& readCase, std::ostream* os) { *os << '"' << readCase.stored << '"'; }

class PreferencesRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PreferencesRead, ReadsOnlyAWholeFiniteDecimalNumber) {
    HeadlessPreferenceStore store;
    // Bypasses setFloat, so the text can be something that no float would be written as.
    store.setRaw("volume", GetParam().stored);
    const Preferences preferences(store);
    EXPECT_EQ(preferences.getFloat("volume", kFallback), GetParam().expected.value_or(kFallback));
}

// A leading plus, a point with digits on one side only and an exponent in either case are all
// accepted.
INSTANTIATE_TEST_SUITE_P(Numbers, PreferencesRead,
                         ::testing::Values(ReadCase{"0.5", 0.5f}, ReadCase{"-2", -2.0f}, ReadCase{"+3", 3.0f},
                                           ReadCase{".25", 0.25f}, ReadCase{"4.", 4.0f},
                                           ReadCase{"1e3", 1000.0f}, ReadCase{"1E-2", 0.01f},
                                           ReadCase{"3.4028235e38", std::numeric_limits<float>::max()},
                                           // Too small for a float: the nearest float, not an error.
                                           ReadCase{"1e-50", 0.0f}));

// Whitespace may surround the number but not split it: a gap after the sign or a second number
// makes the whole text unreadable.
INSTANTIATE_TEST_SUITE_P(SurroundingWhitespace, PreferencesRead,
                         ::testing::Values(ReadCase{" 0.5 ", 0.5f}, ReadCase{"\t0.5\r\n", 0.5f},
                                           ReadCase{"   ", std::nullopt}, ReadCase{"0.5 0.5", std::nullopt},
                                           ReadCase{"- 0.5", std::nullopt}));

// The strings with a NUL are joined from pieces, as a plain literal would be cut at the NUL on
// conversion. A reader that stopped there would wrongly accept 0.5. Hexadecimal forms, which
// strtof takes, are refused as well.
INSTANTIATE_TEST_SUITE_P(Unreadable, PreferencesRead,
                         ::testing::Values(ReadCase{"", std::nullopt}, ReadCase{"abc", std::nullopt},
                                           ReadCase{"1.5x", std::nullopt}, ReadCase{"0.5abc", std::nullopt},
                                           ReadCase{"1,5", std::nullopt},
                                           ReadCase{std::string("0.5") + '\0' + "1", std::nullopt},
                                           ReadCase{std::string("0.25") + '\0' + "junk", std::nullopt},
                                           ReadCase{"0x10", std::nullopt}, ReadCase{"0x1p3", std::nullopt},
                                           ReadCase{"-0X1P3", std::nullopt}));

// Overflow is treated unlike underflow: 3.5e38 lies just above the largest float, about 3.4028e38,
// and reads as absent, while 1e-50 above reads as 0.
INSTANTIATE_TEST_SUITE_P(NotFinite, PreferencesRead,
                         ::testing::Values(ReadCase{"nan", std::nullopt}, ReadCase{"-NaN", std::nullopt},
                                           ReadCase{"inf", std::nullopt}, ReadCase{"-inf", std::nullopt},
                                           ReadCase{"infinity", std::nullopt},
                                           ReadCase{"1e999", std::nullopt}, ReadCase{"-1e999", std::nullopt},
                                           ReadCase{"3.5e38", std::nullopt}));

class PreferencesRoundTrip : public ::testing::TestWithParam<float> {};

TEST_P(PreferencesRoundTrip, ReadsBackTheSameBits) {
    HeadlessPreferenceStore store;
    Preferences preferences(store);
    preferences.setFloat("volume", GetParam());
    EXPECT_EQ(bitsOf(preferences.getFloat("volume", kFallback)), bitsOf(GetParam()));
}

// Includes the hard cases for text: negative zero, both extremes, and values below the smallest
// normal float, such as 1e-38 and denorm_min.
INSTANTIATE_TEST_SUITE_P(Floats, PreferencesRoundTrip,
                         ::testing::Values(0.1f, 1e-38f, -0.0f, 1.0f / 3.0f, 123456.789f,
                                           std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::lowest(),
                                           std::numeric_limits<float>::min(),
                                           std::numeric_limits<float>::denorm_min()));

TEST(Preferences, StoresDecimalText) {
    HeadlessPreferenceStore store;
    Preferences preferences(store);
    preferences.setFloat("volume", 0.1f);
    // Nine significant digits are enough to tell any two floats apart. 0.1f is really
    // 0.10000000149..., which gives this text.
    EXPECT_EQ(store.raw("volume"), "0.100000001");
}

TEST(Preferences, AnAbsentKeyGivesTheFallback) {
    HeadlessPreferenceStore store;
    const Preferences preferences(store);
    EXPECT_FALSE(store.read("volume").has_value());
    EXPECT_EQ(preferences.getFloat("volume", kFallback), kFallback);
}

TEST(Preferences, AKeyWhoseTextIsUnreadableIsKeptInTheStore) {
    HeadlessPreferenceStore store;
    store.setRaw("volume", "abc");
    EXPECT_TRUE(store.read("volume").has_value());
}

TEST(Preferences, ANotFiniteValueIsStoredButReadsAsAbsent) {
    HeadlessPreferenceStore store;
    Preferences preferences(store);
    preferences.setFloat("volume", 0.5f);
    // Overwrites the readable 0.5, so the fallback below also shows that the earlier value does
    // not come back.
    preferences.setFloat("volume", std::nanf(""));
    EXPECT_TRUE(store.read("volume").has_value());
    EXPECT_EQ(preferences.getFloat("volume", kFallback), kFallback);
}

}  // namespace
}  // namespace numerale
