/*
 * Pins down how numbers become text: rounding a double to an int32_t, writing floats with two
 * decimals or up to seven significant digits, and grouping and ungrouping digits. Most checks are
 * value-parameterized: a struct holds the input and the expected text, a PrintTo overload names
 * the case in messages, and one TEST_P body runs for each row. Each float row is checked with both
 * a point and a comma, so the separator is shown to change nothing else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/NumberFormat.h"

namespace numerale {
namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();
// std::nanf is not a constexpr function, so this one can only be const.
const float kNaN = std::nanf("");

struct HalfEvenCase {
    double value;
    int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const HalfEvenCase& halfEvenCase, std::ostream* os) { *os << halfEvenCase.value; }

class NumberFormatHalfEven : public ::testing::TestWithParam<HalfEvenCase> {};

TEST_P(NumberFormatHalfEven, RoundsToTheNearestWithHalvesToEven) {
    EXPECT_EQ(NumberFormat::roundHalfEven(GetParam().value), GetParam().expected);
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The doubles next to a tie must not
// count as one: 0.49999999999999994 gives 0, though adding 0.5 and taking the floor would give 1.
// Values beyond int32_t stop at its limits, infinities included, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatHalfEven,
    ::testing::Values(
        HalfEvenCase{0.5, 0}, HalfEvenCase{1.5, 2}, HalfEvenCase{2.5, 2}, HalfEvenCase{3.5, 4},
        HalfEvenCase{59.5, 60}, HalfEvenCase{32.5, 32}, HalfEvenCase{66.5, 66}, HalfEvenCase{89.5, 90},
        HalfEvenCase{-0.5, 0}, HalfEvenCase{-1.5, -2}, HalfEvenCase{-2.5, -2}, HalfEvenCase{0.0, 0},
        HalfEvenCase{-0.0, 0}, HalfEvenCase{7.0, 7}, HalfEvenCase{2.4999999999999996, 2},
        HalfEvenCase{2.5000000000000004, 3}, HalfEvenCase{-66.49999999999999, -66},
        HalfEvenCase{0.49999999999999994, 0}, HalfEvenCase{2147483646.5, 2147483646},
        HalfEvenCase{2147483647.4, kIntMax}, HalfEvenCase{2147483647.5, kIntMax}, HalfEvenCase{1e10, kIntMax},
        HalfEvenCase{-2147483648.4, kIntMin}, HalfEvenCase{-2147483648.5, kIntMin},
        HalfEvenCase{-1e300, kIntMin}, HalfEvenCase{std::numeric_limits<double>::infinity(), kIntMax},
        HalfEvenCase{-std::numeric_limits<double>::infinity(), kIntMin}, HalfEvenCase{std::nan(""), 0}));

struct FormatCase {
    float value;
    const char* dot;    // with the separator "."
    const char* comma;  // with the separator ","
};

void PrintTo(const FormatCase& formatCase, std::ostream* os) { *os << formatCase.dot; }

// The pointer to member lets one helper serve both fixed2 and general. Each call builds its own
// NumberFormat, so no separator carries over from one check to the next.
std::string formatted(const char* separator, float value, std::string (NumberFormat::*form)(float) const) {
    NumberFormat format;
    format.decimalSeparator = separator;
    return (format.*form)(value);
}

class NumberFormatFixed2 : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatFixed2, WritesTwoDecimalsWithHalvesAwayFromZero) {
    EXPECT_EQ(formatted(".", GetParam().value, &NumberFormat::fixed2), GetParam().dot);
    EXPECT_EQ(formatted(",", GetParam().value, &NumberFormat::fixed2), GetParam().comma);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatFixed2,
    ::testing::Values(FormatCase{0.125f, "0.13", "0,13"}, FormatCase{31.25f, "31.25", "31,25"},
                      FormatCase{2.675f, "2.67", "2,67"}, FormatCase{-0.125f, "-0.13", "-0,13"},
                      FormatCase{0.0f, "0.00", "0,00"}, FormatCase{-0.0f, "0.00", "0,00"},
                      FormatCase{-0.001f, "0.00", "0,00"}, FormatCase{0.375f, "0.38", "0,38"},
                      FormatCase{1.125f, "1.13", "1,13"}, FormatCase{-1.125f, "-1.13", "-1,13"},
                      FormatCase{0.015625f, "0.02", "0,02"},
                      // The floats nearest these decimals lie just below or just above the half.
                      FormatCase{0.005f, "0.00", "0,00"}, FormatCase{0.015f, "0.01", "0,01"},
                      FormatCase{1.005f, "1.00", "1,00"}, FormatCase{0.045f, "0.05", "0,05"},
                      FormatCase{0.995f, "1.00", "1,00"}, FormatCase{99.995f, "100.00", "100,00"},
                      FormatCase{0.05f, "0.05", "0,05"}, FormatCase{-2.5f, "-2.50", "-2,50"},
                      FormatCase{7.0f, "7.00", "7,00"}, FormatCase{123.456f, "123.46", "123,46"},
                      FormatCase{1234567.8f, "1234567.75", "1234567,75"},
                      FormatCase{16777216.0f, "16777216.00", "16777216,00"},
                      FormatCase{-1e7f, "-10000000.00", "-10000000,00"},
                      FormatCase{1e20f, "100000002004087734272.00", "100000002004087734272,00"},
                      FormatCase{std::numeric_limits<float>::max(),
                                 "340282346638528859811704183484516925440.00",
                                 "340282346638528859811704183484516925440,00"},
                      FormatCase{1e-30f, "0.00", "0,00"},
                      FormatCase{std::numeric_limits<float>::denorm_min(), "0.00", "0,00"},
                      FormatCase{kInf, "Infinity", "Infinity"}, FormatCase{-kInf, "-Infinity", "-Infinity"},
                      FormatCase{kNaN, "NaN", "NaN"}));

class NumberFormatGeneral : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatGeneral, WritesAtMostSevenSignificantDigits) {
    EXPECT_EQ(formatted(".", GetParam().value, &NumberFormat::general), GetParam().dot);
    EXPECT_EQ(formatted(",", GetParam().value, &NumberFormat::general), GetParam().comma);
}

// Trailing zeros are dropped, so 30.000002f, which is 30.00000 at seven digits, becomes 30. Plain
// notation runs from 0.0001 up to 9999999; 1e-5f and 1e7f take an exponent with a sign and at
// least two digits. Among the ties, 12345665 tells the rules apart: half to even would give
// 1.234566E+07, away from zero gives 1.234567E+07.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatGeneral,
    ::testing::Values(
        FormatCase{30.000002f, "30", "30"}, FormatCase{0.1f, "0.1", "0,1"}, FormatCase{0.3f, "0.3", "0,3"},
        FormatCase{1234567.0f, "1234567", "1234567"}, FormatCase{9999999.0f, "9999999", "9999999"},
        FormatCase{1234567.8f, "1234568", "1234568"}, FormatCase{123456.7f, "123456.7", "123456,7"},
        FormatCase{123.456f, "123.456", "123,456"}, FormatCase{2.675f, "2.675", "2,675"},
        FormatCase{1.0000006f, "1.000001", "1,000001"}, FormatCase{-0.5f, "-0.5", "-0,5"},
        FormatCase{0.0f, "0", "0"}, FormatCase{-0.0f, "0", "0"}, FormatCase{7.0f, "7", "7"},
        // Exact halves of the seventh digit go away from zero.
        FormatCase{12345675.0f, "1.234568E+07", "1,234568E+07"},
        FormatCase{12345665.0f, "1.234567E+07", "1,234567E+07"},
        FormatCase{-12345675.0f, "-1.234568E+07", "-1,234568E+07"},
        FormatCase{16777215.0f, "1.677722E+07", "1,677722E+07"}, FormatCase{1e7f, "1E+07", "1E+07"},
        FormatCase{2147483648.0f, "2.147484E+09", "2,147484E+09"},
        // The float is just below the power of ten and rounds up onto it.
        FormatCase{99999997952.0f, "1E+11", "1E+11"}, FormatCase{0.01f, "0.01", "0,01"},
        FormatCase{0.0001f, "0.0001", "0,0001"}, FormatCase{1e-5f, "1E-05", "1E-05"},
        FormatCase{0.000123456789f, "0.0001234568", "0,0001234568"},
        FormatCase{0.00001234f, "1.234E-05", "1,234E-05"}, FormatCase{5e-6f, "5E-06", "5E-06"},
        FormatCase{1e-30f, "1E-30", "1E-30"},
        FormatCase{std::numeric_limits<float>::max(), "3.402823E+38", "3,402823E+38"},
        FormatCase{std::numeric_limits<float>::min(), "1.175494E-38", "1,175494E-38"},
        FormatCase{std::numeric_limits<float>::denorm_min(), "1.401298E-45", "1,401298E-45"},
        FormatCase{kInf, "Infinity", "Infinity"}, FormatCase{-kInf, "-Infinity", "-Infinity"},
        FormatCase{kNaN, "NaN", "NaN"}));

TEST(NumberFormat, WritesTheRomanianDecimalCommaByDefault) {
    EXPECT_EQ(NumberFormat().fixed2(0.86f), "0,86");
    EXPECT_EQ(NumberFormat().general(83.25f), "83,25");
}

struct GroupCase {
    const char* plain;
    const char* grouped;  // "_" for the no-break space between groups
};

void PrintTo(const GroupCase& groupCase, std::ostream* os) { *os << groupCase.plain; }

std::string withNoBreakSpaces(std::string_view text) {
    std::string result;
    // Going byte by byte is sound in UTF-8, since an underscore cannot occur inside a multi-byte
    // letter such as ș. The separator is appended as a string because it may take several bytes.
    for (const char c : text)
        result += c == '_' ? std::string(NumberFormat::kGroupSeparator) : std::string(1, c);
    return result;
}

class NumberFormatGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(NumberFormatGroups, GroupsRunsOfFiveDigitsOrMoreAndUngroupsThemBack) {
    const std::string grouped = withNoBreakSpaces(GetParam().grouped);
    EXPECT_EQ(NumberFormat::groupDigits(GetParam().plain), grouped);
    // The expected grouped text is the input here, so a failure in groupDigits does not hide or
    // cause one in ungroupDigits.
    EXPECT_EQ(NumberFormat::ungroupDigits(grouped), GetParam().plain);
}

// Each run of digits is judged by itself, whatever text surrounds it: 36482 is grouped inside an
// ordinal, 1000 and 1994 are too short, and the two numbers of the last row are both grouped.
INSTANTIATE_TEST_SUITE_P(Values, NumberFormatGroups,
                         ::testing::Values(GroupCase{"9748443", "9_748_443"}, GroupCase{"12345", "12_345"},
                                           GroupCase{"100000", "100_000"}, GroupCase{"9999999", "9_999_999"},
                                           GroupCase{"al 36482-lea", "al 36_482-lea"},
                                           GroupCase{"al 1000-lea", "al 1000-lea"}, GroupCase{"1994", "1994"},
                                           GroupCase{"MCMXCIV", "MCMXCIV"}, GroupCase{"05:07", "05:07"},
                                           GroupCase{"5/3/1999", "5/3/1999"},
                                           GroupCase{"345,45 RON", "345,45 RON"}, GroupCase{"", ""},
                                           GroupCase{"12345 și 67890", "12_345 și 67_890"}));

// Hours, minutes, days, months and bani are written with two digits.
TEST(NumberFormat, LastTwoDigitsKeepsTheLastTwoOfAtLeastTwo) {
    EXPECT_EQ(NumberFormat::lastTwoDigits(0), "00");
    EXPECT_EQ(NumberFormat::lastTwoDigits(7), "07");
    EXPECT_EQ(NumberFormat::lastTwoDigits(59), "59");
    EXPECT_EQ(NumberFormat::lastTwoDigits(123), "23");
}

TEST(NumberFormat, UngroupsOnlyDigitsInTheShapeOfGroups) {
    // A grouped number starts with one to three digits, followed by groups of exactly three, each
    // after a single space, point or narrow no-break space. So "10.09" and "5.3.1999" keep their
    // points, and "1234 567", "9 74 443" and "9 7484" stay as typed. In "12 500.3" only the space
    // goes, because one digit after the point is no group. "1 234" is joined although groupDigits
    // leaves four digits alone.
    for (const auto& [typed, plain] :
         std::vector<std::pair<std::string, std::string>>{{"9 748 443", "9748443"},
                                                          {"9.748.443", "9748443"},
                                                          {"1 234", "1234"},
                                                          {"9\u202F748", "9748"},
                                                          {"12 RON", "12 RON"},
                                                          {"10.09", "10.09"},
                                                          {"5.3.1999", "5.3.1999"},
                                                          {"1234 567", "1234 567"},
                                                          {"9 74 443", "9 74 443"},
                                                          {"9 7484", "9 7484"},
                                                          {"9  748", "9  748"},
                                                          {"12 500.3", "12500.3"},
                                                          {"7 ", "7 "}}) {
        EXPECT_EQ(NumberFormat::ungroupDigits(typed), plain) << typed;
    }
}

TEST(NumberFormat, TheSeparatorMayBeLongerThanOneByte) {
    NumberFormat format;
    // The middle dot takes two bytes in UTF-8, so code that kept the separator in a single char
    // would break here.
    format.decimalSeparator = "·";
    EXPECT_EQ(format.fixed2(31.25f), "31·25");
    EXPECT_EQ(format.general(0.5f), "0·5");
}

}  // namespace
}  // namespace numerale
