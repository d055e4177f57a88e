/*
 * Tests the Romanian converter that writes numbers as cardinals, ordinals, ordinals with digits
 * and Roman numerals. Tables of literal examples come first, then the buffer-writing forms are
 * compared with the string forms, and values outside each range must be refused. The full-range
 * tests turn values into text and read them back, with WordsReader for words and digits and a
 * small reader defined here for Roman numerals. Such a round trip proves little if a reader is
 * lenient, so the last tests feed the readers malformed text that they must reject.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/RomanianNumberWords.h"
#include "support/WholeRange.h"
#include "support/WordsReader.h"

namespace numerale {
namespace {

using ::testing::Optional;

constexpr int32_t kMaxCardinal = RomanianNumberWords::kMaxCardinal;
constexpr int32_t kMaxOrdinal = RomanianNumberWords::kMaxOrdinal;

const char* genderName(Gender gender) { return gender == Gender::Feminine ? "feminine" : "masculine"; }

// ---- Tables of examples -----------------------------------------------------------------------------------

struct CardinalCase {
    int32_t n;
    const char* masculine;
    const char* feminine;  // nullptr: the same as the masculine
};

void PrintTo(const CardinalCase& c, std::ostream* os) { *os << c.n; }

class RomanianNumberWordsCardinal : public ::testing::TestWithParam<CardinalCase> {};

TEST_P(RomanianNumberWordsCardinal, ReadsInBothGenders) {
    const CardinalCase& c = GetParam();
    const std::string masculine = c.masculine;
    const std::string feminine = c.feminine != nullptr ? c.feminine : c.masculine;
    // The call without a gender shows that the default is the masculine.
    EXPECT_THAT(RomanianNumberWords::cardinal(c.n), Optional(masculine));
    EXPECT_THAT(RomanianNumberWords::cardinal(c.n, Gender::Masculine), Optional(masculine));
    EXPECT_THAT(RomanianNumberWords::cardinal(c.n, Gender::Feminine), Optional(feminine));
}

// Of these words only 1, 2 and 12 change with the gender; the rows with nullptr demand the same
// text for both.
INSTANTIATE_TEST_SUITE_P(
    UnitAndTeenWords, RomanianNumberWordsCardinal,
    ::testing::Values(CardinalCase{1, "unu", "una"}, CardinalCase{2, "doi", "două"},
                      CardinalCase{3, "trei", nullptr}, CardinalCase{4, "patru", nullptr},
                      CardinalCase{5, "cinci", nullptr}, CardinalCase{6, "șase", nullptr},
                      CardinalCase{7, "șapte", nullptr}, CardinalCase{8, "opt", nullptr},
                      CardinalCase{9, "nouă", nullptr}, CardinalCase{10, "zece", nullptr},
                      CardinalCase{11, "unsprezece", nullptr},
                      CardinalCase{12, "doisprezece", "douăsprezece"},
                      CardinalCase{13, "treisprezece", nullptr}, CardinalCase{14, "paisprezece", nullptr},
                      CardinalCase{15, "cincisprezece", nullptr}, CardinalCase{16, "șaisprezece", nullptr},
                      CardinalCase{17, "șaptesprezece", nullptr}, CardinalCase{18, "optsprezece", nullptr},
                      CardinalCase{19, "nouăsprezece", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    TensWords, RomanianNumberWordsCardinal,
    ::testing::Values(CardinalCase{20, "douăzeci", nullptr}, CardinalCase{30, "treizeci", nullptr},
                      CardinalCase{40, "patruzeci", nullptr}, CardinalCase{50, "cincizeci", nullptr},
                      CardinalCase{60, "șaizeci", nullptr}, CardinalCase{70, "șaptezeci", nullptr},
                      CardinalCase{80, "optzeci", nullptr}, CardinalCase{90, "nouăzeci", nullptr}));

// The count before "mii" and "milioane" stays feminine whatever gender is asked for, so in
// 2'002'002 only the last word turns from "doi" into "două". "de" follows a count whose last two
// digits are 00 or at least 20: 120'000 is "o sută douăzeci de mii", while 119'000 and 101'000 go
// without it. The same holds inside a longer number, as 2'119'000 shows.
INSTANTIATE_TEST_SUITE_P(
    Compositions, RomanianNumberWordsCardinal,
    ::testing::Values(
        CardinalCase{0, "zero", nullptr}, CardinalCase{21, "douăzeci și unu", "douăzeci și una"},
        CardinalCase{22, "douăzeci și doi", "douăzeci și două"}, CardinalCase{100, "o sută", nullptr},
        CardinalCase{101, "o sută unu", "o sută una"}, CardinalCase{120, "o sută douăzeci", nullptr},
        CardinalCase{200, "două sute", nullptr}, CardinalCase{999, "nouă sute nouăzeci și nouă", nullptr},
        CardinalCase{1000, "o mie", nullptr}, CardinalCase{1001, "o mie unu", "o mie una"},
        CardinalCase{1100, "o mie o sută", nullptr}, CardinalCase{2000, "două mii", nullptr},
        CardinalCase{12'000, "douăsprezece mii", nullptr}, CardinalCase{19'000, "nouăsprezece mii", nullptr},
        CardinalCase{20'000, "douăzeci de mii", nullptr},
        CardinalCase{21'000, "douăzeci și una de mii", nullptr},
        CardinalCase{100'000, "o sută de mii", nullptr}, CardinalCase{101'000, "o sută una mii", nullptr},
        CardinalCase{112'000, "o sută douăsprezece mii", nullptr},
        CardinalCase{119'000, "o sută nouăsprezece mii", nullptr},
        CardinalCase{120'000, "o sută douăzeci de mii", nullptr},
        CardinalCase{219'000, "două sute nouăsprezece mii", nullptr},
        CardinalCase{2'000'000, "două milioane", nullptr},
        CardinalCase{2'119'000, "două milioane o sută nouăsprezece mii", nullptr},
        CardinalCase{1'000'000, "un milion", nullptr},
        CardinalCase{1'000'001, "un milion unu", "un milion una"},
        CardinalCase{2'002'002, "două milioane două mii doi", "două milioane două mii două"},
        CardinalCase{1'234'567, "un milion două sute treizeci și patru de mii cinci sute șaizeci și șapte",
                     nullptr},
        CardinalCase{9'999'999, "nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouă",
                     nullptr}));

struct OrdinalCase {
    int32_t n;
    const char* masculine;
    const char* feminine;
};

void PrintTo(const OrdinalCase& c, std::ostream* os) { *os << c.n; }

class RomanianNumberWordsOrdinal : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(RomanianNumberWordsOrdinal, WritesWordsInBothGenders) {
    const OrdinalCase& c = GetParam();
    EXPECT_THAT(RomanianNumberWords::ordinal(c.n), Optional(std::string(c.masculine)));
    EXPECT_THAT(RomanianNumberWords::ordinal(c.n, Gender::Masculine), Optional(std::string(c.masculine)));
    EXPECT_THAT(RomanianNumberWords::ordinal(c.n, Gender::Feminine), Optional(std::string(c.feminine)));
}

TEST_P(RomanianNumberWordsOrdinal, WritesDigitsInBothGenders) {
    const int32_t n = GetParam().n;
    const std::string digits = std::to_string(n);
    // Only 1 has words of its own here. Other values wrap their digits, so 21 gives "al 21-lea"
    // and "a 21-a", without grouping: 20'000 is "al 20000-lea".
    EXPECT_THAT(RomanianNumberWords::ordinalDigits(n),
                Optional(n == 1 ? std::string("primul") : "al " + digits + "-lea"));
    EXPECT_THAT(RomanianNumberWords::ordinalDigits(n, Gender::Feminine),
                Optional(n == 1 ? std::string("prima") : "a " + digits + "-a"));
}

// Only the last word takes the ordinal ending; those before it read as in the cardinal. So 1 is
// "primul", but 21 ends in "unulea". A bare million drops its "un" ("al milionulea") and gets it
// back when more follows ("al un milion unulea"). In the feminine the ending may replace the final
// vowel, as in "a o suta" for 100.
INSTANTIATE_TEST_SUITE_P(
    Examples, RomanianNumberWordsOrdinal,
    ::testing::Values(
        OrdinalCase{1, "primul", "prima"}, OrdinalCase{2, "al doilea", "a doua"},
        OrdinalCase{3, "al treilea", "a treia"}, OrdinalCase{4, "al patrulea", "a patra"},
        OrdinalCase{5, "al cincilea", "a cincea"}, OrdinalCase{6, "al șaselea", "a șasea"},
        OrdinalCase{7, "al șaptelea", "a șaptea"}, OrdinalCase{8, "al optulea", "a opta"},
        OrdinalCase{9, "al nouălea", "a noua"}, OrdinalCase{10, "al zecelea", "a zecea"},
        OrdinalCase{11, "al unsprezecelea", "a unsprezecea"},
        OrdinalCase{12, "al doisprezecelea", "a douăsprezecea"},
        OrdinalCase{20, "al douăzecilea", "a douăzecea"},
        OrdinalCase{21, "al douăzeci și unulea", "a douăzeci și una"},
        OrdinalCase{22, "al douăzeci și doilea", "a douăzeci și doua"},
        OrdinalCase{28, "al douăzeci și optulea", "a douăzeci și opta"},
        OrdinalCase{99, "al nouăzeci și nouălea", "a nouăzeci și noua"},
        OrdinalCase{100, "al o sutălea", "a o suta"}, OrdinalCase{108, "al o sută optulea", "a o sută opta"},
        OrdinalCase{200, "al două sutelea", "a două suta"}, OrdinalCase{1000, "al o miilea", "a o mia"},
        OrdinalCase{1020, "al o mie douăzecilea", "a o mie douăzecea"},
        OrdinalCase{2000, "al două miilea", "a două mia"},
        OrdinalCase{20'000, "al douăzeci de miilea", "a douăzeci de mia"},
        OrdinalCase{21'000, "al douăzeci și una de miilea", "a douăzeci și una de mia"},
        OrdinalCase{30'027, "al treizeci de mii douăzeci și șaptelea",
                    "a treizeci de mii douăzeci și șaptea"},
        OrdinalCase{99'999, "al nouăzeci și nouă de mii nouă sute nouăzeci și nouălea",
                    "a nouăzeci și nouă de mii nouă sute nouăzeci și noua"},
        OrdinalCase{100'000, "al o sută de miilea", "a o sută de mia"},
        OrdinalCase{1'000'000, "al milionulea", "a milioana"},
        OrdinalCase{1'000'001, "al un milion unulea", "a un milion una"},
        OrdinalCase{2'000'000, "al două milioanelea", "a două milioana"},
        OrdinalCase{9'999'999,
                    "al nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouălea",
                    "a nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și noua"}));

struct RomanCase {
    int32_t n;
    const char* numeral;
};

void PrintTo(const RomanCase& c, std::ostream* os) { *os << c.n; }

class RomanianNumberWordsRoman : public ::testing::TestWithParam<RomanCase> {};

TEST_P(RomanianNumberWordsRoman, UseTheSubtractiveNotation) {
    EXPECT_THAT(RomanianNumberWords::roman(GetParam().n), Optional(std::string(GetParam().numeral)));
}

// 1994 splits into 1000, 900, 90 and 4, giving M, CM, XC and IV. 49 is built from its tens and
// units as XL and IX, not as IL.
INSTANTIATE_TEST_SUITE_P(Examples, RomanianNumberWordsRoman,
                         ::testing::Values(RomanCase{1, "I"}, RomanCase{4, "IV"}, RomanCase{49, "XLIX"},
                                           RomanCase{1994, "MCMXCIV"}, RomanCase{3999, "MMMCMXCIX"}));

TEST(RomanianNumberWords, AppendCardinalKeepsWhatIsAlreadyThere) {
    std::string out = "ora ";
    // The return value reports success and the text is added at the end of the string, so the
    // caller supplies the space in between.
    EXPECT_TRUE(RomanianNumberWords::appendCardinal(out, 21, Gender::Feminine));
    EXPECT_EQ(out, "ora douăzeci și una");
    out = "scor ";
    EXPECT_TRUE(RomanianNumberWords::appendCardinal(out, 0));
    EXPECT_EQ(out, "scor zero");
}

// ---- The buffer form
// ---------------------------------------------------------------------------------------

// Each form's write into a buffer beside its string form, which writes into a TextBuffer.
struct BufferForm {
    const char* name;
    WrittenText (*write)(std::span<char>, int32_t);
    std::optional<std::string> (*asString)(int32_t);
};

// The lambdas fix the gender, since a default argument is not part of a function's type and the
// plain address would not fit the two-argument pointers. They capture nothing, which is what lets
// them convert to function pointers. The Roman functions take no gender and fit as they are.
const BufferForm kBufferForms[] = {
    {"masculine cardinal",
     [](std::span<char> out, int32_t n) { return RomanianNumberWords::writeCardinal(out, n); },
     [](int32_t n) { return RomanianNumberWords::cardinal(n); }},
    {"feminine cardinal",
     [](std::span<char> out, int32_t n) {
         return RomanianNumberWords::writeCardinal(out, n, Gender::Feminine);
     },
     [](int32_t n) { return RomanianNumberWords::cardinal(n, Gender::Feminine); }},
    {"masculine ordinal",
     [](std::span<char> out, int32_t n) { return RomanianNumberWords::writeOrdinal(out, n); },
     [](int32_t n) { return RomanianNumberWords::ordinal(n); }},
    {"feminine ordinal",
     [](std::span<char> out, int32_t n) {
         return RomanianNumberWords::writeOrdinal(out, n, Gender::Feminine);
     },
     [](int32_t n) { return RomanianNumberWords::ordinal(n, Gender::Feminine); }},
    {"masculine ordinal with digits",
     [](std::span<char> out, int32_t n) { return RomanianNumberWords::writeOrdinalDigits(out, n); },
     [](int32_t n) { return RomanianNumberWords::ordinalDigits(n); }},
    {"feminine ordinal with digits",
     [](std::span<char> out, int32_t n) {
         return RomanianNumberWords::writeOrdinalDigits(out, n, Gender::Feminine);
     },
     [](int32_t n) { return RomanianNumberWords::ordinalDigits(n, Gender::Feminine); }},
    {"Roman numeral", &RomanianNumberWords::writeRoman, &RomanianNumberWords::roman},
};

// A buffer just long enough takes the text a TextBuffer takes (each table piece copied by its length, not
// whole), one byte shorter none; a value outside the form's range is refused whatever the room. Each buffer
// is allocated to its size, so that a byte written past it is caught by the sanitizers.
TEST(RomanianNumberWordsBuffer, WritesTheStringFormsTextIntoABufferJustLongEnoughAndNoShorter) {
    for (const BufferForm& form : kBufferForms) {
        // One list serves all the forms, so a value may be valid for one and outside the range of
        // another; asString decides which check applies. 3888 is the longest Roman numeral up to
        // 3999, and 7'777'777 gives the longest text of all.
        for (int32_t n : {-1, 0, 1, 4, 21, 999, 1000, 3888, 3999, 4000, 1'000'000, 7'777'777, kMaxCardinal,
                          kMaxCardinal + 1}) {
            const std::optional<std::string> expected = form.asString(n);
            if (!expected) {
                // The buffer has room for the longest text, so a refusal can only come from the
                // value and not from a lack of space.
                std::vector<char> room(RomanianNumberWords::kLongestText);
                EXPECT_EQ(form.write(room, n).outcome, WrittenText::Outcome::OutsideRange)
                    << form.name << " " << n;
                continue;
            }
            std::vector<char> exact(expected->size());
            const WrittenText written = form.write(exact, n);
            // The text is taken from the buffer only after a successful write, hence ASSERT and
            // not EXPECT.
            ASSERT_TRUE(written) << form.name << " " << n;
            EXPECT_EQ(written.in(exact), *expected) << form.name << " " << n;
            // This relies on a text in range having at least one byte: size() is unsigned, so
            // subtracting from zero would wrap to a huge allocation.
            std::vector<char> oneShort(expected->size() - 1);
            // The outcome has to name the lack of room, since the same value was accepted just
            // above. A caller can thus tell a short buffer from a number that has no text.
            EXPECT_EQ(form.write(oneShort, n).outcome, WrittenText::Outcome::DoesNotFit)
                << form.name << " " << n;
        }
    }
}

TEST(RomanianNumberWordsBuffer, TheLongestTextIsTheMasculineOrdinalOf7777777) {
    // SizeIs counts bytes, not letters, so ș and ă weigh two each. If the wording of this ordinal
    // changes, the constant must change with it, because other tests size their buffers by it.
    EXPECT_THAT(RomanianNumberWords::ordinal(7'777'777),
                Optional(::testing::SizeIs(RomanianNumberWords::kLongestText)));
}

// ---- Out of range -----------------------------------------------------------------------------------------

std::array<int32_t, 4> valuesOutside(int32_t lowest, int32_t highest) {
    // The bounds must lie strictly inside int32_t, or the subtraction or addition would overflow,
    // which is undefined for signed integers. The two extremes are added to catch arithmetic that
    // goes wrong far from the range.
    return {lowest - 1, highest + 1, std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max()};
}

// "de" by the count's last two digits, the count in digits grouped as every number the learner reads.
TEST(RomanianNumberWords, CountedNounsTakeDeByTheCountsLastTwoDigits) {
    // 119 ends in 19 and takes no "de"; 120 ends in 20 and does. 1000 ends in 00 and takes it too,
    // but a count of 0 does not. The singular is used for 1 alone, so 101 and 1001 have the
    // plural. 1000 stays ungrouped because grouping starts at five digits.
    const std::pair<int32_t, std::string_view> cases[] = {
        {0, "0 răspunsuri"},      {1, "1 răspuns"},           {2, "2 răspunsuri"},
        {19, "19 răspunsuri"},    {20, "20 de răspunsuri"},   {101, "101 răspunsuri"},
        {119, "119 răspunsuri"},  {120, "120 de răspunsuri"}, {1000, "1000 de răspunsuri"},
        {1001, "1001 răspunsuri"}};
    for (const auto& [count, phrase] : cases)
        EXPECT_EQ(RomanianNumberWords::counted(count, "răspuns", "răspunsuri"), phrase) << count;
}

TEST(RomanianNumberWordsRange, CardinalAnswersNothingOutsideItsRangeAndLeavesOutAlone) {
    for (int32_t n : valuesOutside(0, kMaxCardinal)) {
        for (Gender gender : {Gender::Masculine, Gender::Feminine}) {
            EXPECT_EQ(RomanianNumberWords::cardinal(n, gender), std::nullopt)
                << n << " " << genderName(gender);
            std::string out = "ora ";
            // A refused number must add nothing, not even the words of its leading part, so that
            // the caller's string is still usable after a false result.
            EXPECT_FALSE(RomanianNumberWords::appendCardinal(out, n, gender))
                << n << " " << genderName(gender);
            EXPECT_EQ(out, "ora ");
        }
    }
}

TEST(RomanianNumberWordsRange, OrdinalsAnswerNothingOutsideTheirRange) {
    // The words and the digits share one range, so both are refused for the same values.
    for (int32_t n : valuesOutside(RomanianNumberWords::kMinOrdinal, kMaxOrdinal)) {
        for (Gender gender : {Gender::Masculine, Gender::Feminine}) {
            EXPECT_EQ(RomanianNumberWords::ordinal(n, gender), std::nullopt)
                << n << " " << genderName(gender);
            EXPECT_EQ(RomanianNumberWords::ordinalDigits(n, gender), std::nullopt)
                << n << " " << genderName(gender);
        }
    }
}

TEST(RomanianNumberWordsRange, RomanAnswersNothingOutsideItsRange) {
    for (int32_t n : valuesOutside(RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman)) {
        EXPECT_EQ(RomanianNumberWords::roman(n), std::nullopt) << n;
    }
}

// ---- Whole ranges, read back by readers that share nothing with the converter ----------------------------

std::string shown(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "nothing"; }

// Written into a TextBuffer, and into a buffer of kLongestText bytes, where no table piece is copied whole.
TEST(RomanianNumberWordsFullRange, EveryCardinalReadsBackToItsValueInBothGenders) {
    for (Gender gender : {Gender::Masculine, Gender::Feminine}) {
        // The lambda returns true for a value that passes. Its string parameter is there for the
        // signature valuesThatFail calls and is not used. Both buffers are local, so one call
        // leaves nothing behind for the next.
        const auto readsBack = [gender](int32_t n, std::string&) {
            RomanianNumberWords::TextBuffer buffer;
            std::array<char, RomanianNumberWords::kLongestText> longest{};
            const WrittenText written = RomanianNumberWords::writeCardinal(buffer, n, gender);
            const WrittenText inLongest = RomanianNumberWords::writeCardinal(longest, n, gender);
            // The order matters: the text is taken out of the buffers only once both writes have
            // succeeded. Since the two texts must be equal, reading one of them back is enough.
            return written && inLongest && written.in(buffer) == inLongest.in(longest) &&
                   WordsReader::readCardinal(written.in(buffer), gender) == n;
        };
        // The text is built again here for failing values only, so the passing ones cost no
        // message.
        for (int32_t n : valuesThatFail(0, kMaxCardinal, readsBack)) {
            ADD_FAILURE() << n << " in the " << genderName(gender) << " gives "
                          << shown(RomanianNumberWords::cardinal(n, gender));
        }
    }
}

// Every ordinal up to 100,000 in both genders, then a value in 997 up to the last: each step of the ordinal
// is the cardinal's, which is read over its whole range above.
TEST(RomanianNumberWordsFullRange, EveryOrdinalReadsBackToItsValueInBothGenders) {
    constexpr int32_t kEveryValueUpTo = 100'000;
    constexpr int32_t kStepAfter = 997;
    for (Gender gender : {Gender::Masculine, Gender::Feminine}) {
        const auto readsBack = [gender](int32_t n, std::string&) {
            // Returning true for a skipped value counts it as passed. Above 100'000 the first
            // value tested is 997 * 101 = 100'697, then 101'694. As 997 shares no factor with 10,
            // the last digits keep changing from sample to sample. The last ordinal is named
            // separately because it need not be a multiple of 997.
            if (n > kEveryValueUpTo && n % kStepAfter != 0 && n != kMaxOrdinal) return true;
            const std::optional<std::string> words = RomanianNumberWords::ordinal(n, gender);
            const std::optional<std::string> digits = RomanianNumberWords::ordinalDigits(n, gender);
            // Both optionals are tested before they are dereferenced, so a missing text counts as
            // a failure of this value.
            return words && digits && WordsReader::readOrdinal(*words, gender) == n &&
                   WordsReader::readOrdinalDigits(*digits, gender) == n;
        };
        for (int32_t n : valuesThatFail(RomanianNumberWords::kMinOrdinal, kMaxOrdinal, readsBack)) {
            ADD_FAILURE() << n << " in the " << genderName(gender) << " gives "
                          << shown(RomanianNumberWords::ordinal(n, gender)) << " and "
                          << shown(RomanianNumberWords::ordinalDigits(n, gender));
        }
    }
}

// The three symbols spell the digits of one decimal place: for the tens they are X, L and C. The
// weight turns the digit into its share of the value, and highestDigit limits what the place may
// hold.
struct RomanPlace {
    char one;
    char five;
    char ten;
    int32_t weight;
    int32_t highestDigit;
};

// The one canonical spelling of a decimal digit 1 to 9 at a place: I, II, III, IV, V, VI, VII, VIII, IX.
std::string romanDigit(int32_t digit, const RomanPlace& place) {
    // The braces make a string of two characters. 9 and 4 have to be handled first, because the
    // rule below would spell them VIIII and IIII.
    if (digit == 9) return {place.one, place.ten};
    if (digit == 4) return {place.one, place.five};
    std::string spelling = digit >= 5 ? std::string(1, place.five) : std::string();
    // From 5 up, the five symbol stands first and the remainder follows as ones: 8 % 5 = 3 gives
    // VIII, and 5 % 5 = 0 leaves a plain V.
    return spelling + std::string(static_cast<std::size_t>(digit % 5), place.one);
}

// Reads a numeral place by place, thousands first, each place in its canonical spelling, so that a numeral
// written any other way ("IIII", "VX", "IC", "MMMM") does not read at all.
std::optional<int32_t> readRoman(std::string_view numeral) {
    // The thousands stop at 3, so romanDigit never reaches the branches that would use their
    // question marks. The places must run from the highest down, as the numeral is consumed from
    // the left.
    constexpr std::array<RomanPlace, 4> kPlaces = {
        {{'M', '?', '?', 1000, 3}, {'C', 'D', 'M', 100, 9}, {'X', 'L', 'C', 10, 9}, {'I', 'V', 'X', 1, 9}}};
    int32_t value = 0;
    for (const RomanPlace& place : kPlaces) {
        // Both stay zero when the numeral has nothing at this place, which then adds no value and
        // consumes no characters.
        int32_t digit = 0;
        std::size_t length = 0;
        // The longest matching spelling wins, since shorter ones match as well: "IX" also starts
        // with the "I" of 1. In MCMXCIV the places take M, CM, XC and IV in turn, for 1000 + 900 +
        // 90 + 4 = 1994.
        for (int32_t candidate = 1; candidate <= place.highestDigit; ++candidate) {
            const std::string spelling = romanDigit(candidate, place);
            if (numeral.starts_with(spelling) && spelling.size() > length) {
                digit = candidate;
                length = spelling.size();
            }
        }
        value += digit * place.weight;
        numeral.remove_prefix(length);
    }
    if (!numeral.empty() || value == 0) return std::nullopt;
    return value;
}

TEST(RomanianNumberWordsFullRange, EveryRomanNumeralIsCanonicalAndReadsBack) {
    for (int32_t n = RomanianNumberWords::kMinRoman; n <= RomanianNumberWords::kMaxRoman; ++n) {
        const std::optional<std::string> numeral = RomanianNumberWords::roman(n);
        ASSERT_TRUE(numeral.has_value()) << n;
        // The optional is compared with a plain number, so a numeral that does not read at all
        // fails just like one that reads as another value.
        EXPECT_EQ(readRoman(*numeral), n) << n << " gives " << *numeral;
    }
}

TEST(RomanianNumberWordsReaders, RomanReaderRejectsNonCanonicalNumerals) {
    // "CMM" and "IXI" start with a valid place but have a symbol left over. "XM" and "VX" put a
    // smaller symbol before a larger one in a pair the notation lacks. Lower case is refused, as
    // no place has such symbols.
    for (std::string_view numeral : {"", "IIII", "VX", "IC", "XM", "VV", "MMMM", "IXI", "CMM", "LXL", "iv"}) {
        EXPECT_EQ(readRoman(numeral), std::nullopt) << numeral;
    }
}

// ---- The readers themselves: they must not accept what the converter must never write ---------------------

struct ReaderCase {
    const char* text;
    Gender gender;
    std::optional<int32_t> value;  // nullopt: rejected
};

// The quotes make leading and trailing spaces visible, which is all that separates some of the
// rejected cases from valid ones.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" " << genderName(c.gender);
}

class RomanianNumberWordsCardinalReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RomanianNumberWordsCardinalReader, ReadsOnlyWellFormedWords) {
    EXPECT_EQ(WordsReader::readCardinal(GetParam().text, GetParam().gender), GetParam().value);
}

constexpr Gender kM = Gender::Masculine;
constexpr Gender kF = Gender::Feminine;

// Each rejected row breaks one rule of the wording. "o sută una de mii" has a "de" too many and "o
// sută mii" lacks one. "doi mii" and "unu" in the feminine have the wrong gender. Stray or doubled
// spaces and capitals are refused. "şase" is written with a cedilla, a different character from
// the ș with a comma below that the converter writes. "o mie o mie" and "unu o mie" repeat or
// misplace a group.
INSTANTIATE_TEST_SUITE_P(
    Cases, RomanianNumberWordsCardinalReader,
    ::testing::Values(
        ReaderCase{"douăzeci și una de mii două", kF, 21'002},
        ReaderCase{"douăzeci și una de mii doi", kM, 21'002},
        ReaderCase{"două milioane o sută douăsprezece mii", kM, 2'112'000},
        ReaderCase{"o sută una mii", kM, 101'000}, ReaderCase{"o sută de mii", kM, 100'000},
        ReaderCase{"două milioane o sută douăsprezece de mii", kM, std::nullopt},
        ReaderCase{"o sută una de mii", kM, std::nullopt}, ReaderCase{"o sută mii", kM, std::nullopt},
        ReaderCase{"", kM, std::nullopt}, ReaderCase{" unu", kM, std::nullopt},
        ReaderCase{"unu ", kM, std::nullopt}, ReaderCase{"o  sută", kM, std::nullopt},
        ReaderCase{"Unu", kM, std::nullopt}, ReaderCase{"Șase", kM, std::nullopt},
        ReaderCase{"şase", kM, std::nullopt}, ReaderCase{"douăzeci şi unu", kM, std::nullopt},
        ReaderCase{"una", kM, std::nullopt}, ReaderCase{"unu", kF, std::nullopt},
        ReaderCase{"douăsprezece", kM, std::nullopt}, ReaderCase{"doi sute", kM, std::nullopt},
        ReaderCase{"doi mii", kM, std::nullopt}, ReaderCase{"douăzeci și unu de mii", kM, std::nullopt},
        ReaderCase{"douăzeci mii", kM, std::nullopt}, ReaderCase{"două de mii", kM, std::nullopt},
        ReaderCase{"una mii", kF, std::nullopt}, ReaderCase{"un milioane", kM, std::nullopt},
        ReaderCase{"o mie o mie", kM, std::nullopt}, ReaderCase{"unu o mie", kM, std::nullopt},
        ReaderCase{"douăzeci și zece", kM, std::nullopt}, ReaderCase{"zero unu", kM, std::nullopt},
        ReaderCase{"trei de", kM, std::nullopt}, ReaderCase{"unu doi", kM, std::nullopt}));

TEST(RomanianNumberWordsReaders, OrdinalReaderReadsOnlyWellFormedOrdinals) {
    EXPECT_EQ(WordsReader::readOrdinal("al douăzeci și una de miilea"), 21'000);
    EXPECT_EQ(WordsReader::readOrdinal("al o mie douăzecilea"), 1020);
    EXPECT_EQ(WordsReader::readOrdinal("al o miilea"), 1000);
    EXPECT_EQ(WordsReader::readOrdinal("al douăzeci și unulea"), 21);
    // "al unulea" is refused although 21 may end in "unulea", since 1 alone is "primul". "al doi
    // miilea" has a masculine count before the thousands, "al douăzeci miilea" lacks its "de", and
    // "al o sută una de miilea" has one it must not have. The others have a wrong ending, a stray
    // space or no "al".
    for (std::string_view text :
         {"zero", "al unulea", "al zerolea", "al optlea", "al douăzecelea", "al douăzeci miilea",
          "al o mielea", "al o mie douăzecelea", "al douăzece miilea", "al doi miilea",
          "al o sută una de miilea", "al doilea ", "al  doilea", "doilea", "al patrlea"}) {
        EXPECT_EQ(WordsReader::readOrdinal(text), std::nullopt) << text;
    }
    // The digits must be bare: no leading zero, no sign, and the hyphen before the ending is
    // required. "al 1-lea" is refused because 1 is written "primul".
    for (std::string_view text : {"0", "al 1-lea", "al 02-lea", "al -2-lea", "al 2lea", "al -lea", "1"}) {
        EXPECT_EQ(WordsReader::readOrdinalDigits(text), std::nullopt) << text;
    }
}

TEST(RomanianNumberWordsReaders, FeminineOrdinalReaderReadsOnlyWellFormedOrdinals) {
    // 100 and 1000 keep their "o" before the noun, while a single million stands without a count,
    // as in "a milioana".
    const std::pair<std::string_view, int32_t> wellFormed[] = {{"prima", 1},
                                                               {"a doua", 2},
                                                               {"a cincea", 5},
                                                               {"a douăzeci și una", 21},
                                                               {"a o suta", 100},
                                                               {"a două suta", 200},
                                                               {"a o mia", 1000},
                                                               {"a două mia", 2000},
                                                               {"a milioana", 1'000'000},
                                                               {"a două milioana", 2'000'000}};
    for (const auto& [text, value] : wellFormed) EXPECT_EQ(WordsReader::readOrdinal(text, kF), value) << text;
    // "a una" is refused alone but valid after "douăzeci și", because 1 by itself is "prima". "a
    // suta" and "a mia" lack their "o", whereas "a un milioana" has a count it must not have. "a
    // doilea", "al doua" and "primul" mix in the masculine.
    for (std::string_view text : {"a una", "a unu", "a doi", "a două", "a cincia", "a treiea", "a douăzecia",
                                  "a suta", "a mia", "a un milioana", "a două mie", "a doilea", "al doua",
                                  "a o sută", "a douăzeci și unu", "a doua ", "primul", "a o mie o mia"}) {
        EXPECT_EQ(WordsReader::readOrdinal(text, kF), std::nullopt) << text;
    }
    // These two calls use the default masculine. A million that ends the ordinal takes no "un";
    // with more after it, as in the table's 1'000'001, the "un" is required.
    EXPECT_EQ(WordsReader::readOrdinal("al milionulea"), 1'000'000);
    EXPECT_EQ(WordsReader::readOrdinal("al un milionulea"), std::nullopt);
    EXPECT_EQ(WordsReader::readOrdinalDigits("a 2-a", kF), 2);
    EXPECT_EQ(WordsReader::readOrdinalDigits("prima", kF), 1);
    // The article and the ending must both be feminine, so "al 2-a" and "a 2-lea" fail on one half
    // each. "a 1-a" is refused because 1 is "prima".
    for (std::string_view text : {"a 1-a", "a 02-a", "a 2a", "al 2-a", "a 2-lea", "primul"}) {
        EXPECT_EQ(WordsReader::readOrdinalDigits(text, kF), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace numerale
