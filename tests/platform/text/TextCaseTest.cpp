/*
 * Checks how TextCase changes the case of UTF-8 text and of single code points, for Romanian and
 * for other alphabets. Tables of texts and of code points feed two parameterised tests, and loops
 * over whole Unicode ranges then check how the two mappings relate to each other. The whole-text
 * functions may replace one letter by several, while the code point functions return exactly one,
 * so a letter can have different expectations in the two tables: ß becomes SS in a text but stays
 * ß as a code point.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/text/TextCase.h"

namespace numerale {
namespace {

struct TextCaseCase {
    const char* text;
    const char* upper;
    const char* lower;
};

// GoogleTest finds this overload through the namespace of the argument, so it must stay beside the
// struct; without it a failing case is shown as raw bytes.
void PrintTo(const TextCaseCase& textCase, std::ostream* os) { *os << textCase.text; }

class TextCaseWords : public ::testing::TestWithParam<TextCaseCase> {};

TEST_P(TextCaseWords, UpperAndLowerCaseTheWholeText) {
    const TextCaseCase& c = GetParam();
    EXPECT_EQ(TextCase::toUpper(c.text), c.upper);
    EXPECT_EQ(TextCase::toLower(c.text), c.lower);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCaseWords,
    ::testing::Values(TextCaseCase{"", "", ""}, TextCaseCase{"șapte", "ȘAPTE", "șapte"},
                      TextCaseCase{"ȚARĂ", "ȚARĂ", "țară"},
                      TextCaseCase{"Două mii douăzeci și unu", "DOUĂ MII DOUĂZECI ȘI UNU",
                                   "două mii douăzeci și unu"},
                      TextCaseCase{"într-o câine Ăsta ÎN", "ÎNTR-O CÂINE ĂSTA ÎN", "într-o câine ăsta în"},
                      TextCaseCase{"Ş ş Ţ ţ", "Ş Ş Ţ Ţ", "ş ş ţ ţ"},
                      TextCaseCase{"12:05, 3/4 lei!", "12:05, 3/4 LEI!", "12:05, 3/4 lei!"},
                      TextCaseCase{"Straße", "STRASSE", "straße"}, TextCaseCase{"ŉ", "\u02BCN", "ŉ"},
                      TextCaseCase{"ÿ Ÿ", "Ÿ Ÿ", "ÿ ÿ"}, TextCaseCase{"2×3÷µ", "2×3÷\u039C", "2×3÷µ"},
                      TextCaseCase{"İstanbul ılık", "İSTANBUL ILIK", "istanbul ılık"},
                      TextCaseCase{"ĸſ", "ĸS", "ĸſ"}, TextCaseCase{"Ǆ ǅ ǆ", "Ǆ ǅ ǆ", "Ǆ ǅ ǆ"},
                      TextCaseCase{"λόγος ΐ", "ΛΌΓΟΣ \u0399\u0308\u0301", "λόγος ΐ"},
                      TextCaseCase{"ΛΌΓΟΣ", "ΛΌΓΟΣ", "λόγοσ"},
                      TextCaseCase{"Привет, Ёж", "ПРИВЕТ, ЁЖ", "привет, ёж"}));

// Bytes that are not valid UTF-8 stay exactly where they were, and the letters around them are still cased.
INSTANTIATE_TEST_SUITE_P(InvalidBytes, TextCaseWords,
                         ::testing::Values(TextCaseCase{"x\xFFy", "X\xFFY", "x\xFFy"},
                                           TextCaseCase{"\xC8", "\xC8", "\xC8"},
                                           TextCaseCase{"ș\x80Ț", "Ș\x80Ț", "ș\x80ț"},
                                           TextCaseCase{"\xED\xA0\x80Ș", "\xED\xA0\x80Ș", "\xED\xA0\x80ș"},
                                           TextCaseCase{"\xC0\xAFi", "\xC0\xAFI", "\xC0\xAFi"},
                                           TextCaseCase{"Ă\xE2\x82", "Ă\xE2\x82", "ă\xE2\x82"},
                                           TextCaseCase{"\xF0\x9F\x98ă", "\xF0\x9F\x98Ă", "\xF0\x9F\x98ă"}));

struct CodePointCase {
    char32_t c;
    char32_t upper;
    char32_t lower;
};

// The cast prints the code point as a number, so ș appears as U+219, without leading zeros.
void PrintTo(const CodePointCase& codePointCase, std::ostream* os) {
    *os << "U+" << std::hex << std::uppercase << static_cast<uint32_t>(codePointCase.c);
}

class TextCaseCodePoints : public ::testing::TestWithParam<CodePointCase> {};

// Letters whose capital needs several code points, such as ß and ŉ, must come back unchanged,
// since one return value cannot hold the result.
TEST_P(TextCaseCodePoints, MapOneToOne) {
    const CodePointCase& c = GetParam();
    EXPECT_EQ(TextCase::upper(c.c), c.upper);
    EXPECT_EQ(TextCase::lower(c.c), c.lower);
}

// The ends of every run of pairs in Latin Extended-A (where capitals switch from even to odd code points and
// back), the letters that belong to no pair, and the Romanian letters.
INSTANTIATE_TEST_SUITE_P(
    Letters, TextCaseCodePoints,
    ::testing::Values(
        CodePointCase{U'a', U'A', U'a'}, CodePointCase{U'Z', U'Z', U'z'}, CodePointCase{U'@', U'@', U'@'},
        CodePointCase{U'[', U'[', U'['}, CodePointCase{U'à', U'À', U'à'}, CodePointCase{U'Þ', U'Þ', U'þ'},
        CodePointCase{U'×', U'×', U'×'}, CodePointCase{U'÷', U'÷', U'÷'}, CodePointCase{U'µ', U'Μ', U'µ'},
        CodePointCase{U'ß', U'ß', U'ß'}, CodePointCase{U'ÿ', U'Ÿ', U'ÿ'}, CodePointCase{U'Ÿ', U'Ÿ', U'ÿ'},
        CodePointCase{U'Ā', U'Ā', U'ā'}, CodePointCase{U'į', U'Į', U'į'}, CodePointCase{U'İ', U'İ', U'i'},
        CodePointCase{U'ı', U'I', U'ı'}, CodePointCase{U'Ĳ', U'Ĳ', U'ĳ'}, CodePointCase{U'ķ', U'Ķ', U'ķ'},
        CodePointCase{U'ĸ', U'ĸ', U'ĸ'}, CodePointCase{U'Ĺ', U'Ĺ', U'ĺ'}, CodePointCase{U'ň', U'Ň', U'ň'},
        CodePointCase{U'ŉ', U'ŉ', U'ŉ'}, CodePointCase{U'Ŋ', U'Ŋ', U'ŋ'}, CodePointCase{U'ŷ', U'Ŷ', U'ŷ'},
        CodePointCase{U'Ź', U'Ź', U'ź'}, CodePointCase{U'ž', U'Ž', U'ž'}, CodePointCase{U'ſ', U'S', U'ſ'},
        CodePointCase{U'Ș', U'Ș', U'ș'}, CodePointCase{U'ș', U'Ș', U'ș'}, CodePointCase{U'Ț', U'Ț', U'ț'},
        CodePointCase{U'ț', U'Ț', U'ț'}, CodePointCase{U'Ş', U'Ş', U'ş'}, CodePointCase{U'ş', U'Ş', U'ş'},
        CodePointCase{U'Ţ', U'Ţ', U'ţ'}, CodePointCase{U'ţ', U'Ţ', U'ţ'}, CodePointCase{U'ă', U'Ă', U'ă'},
        CodePointCase{U'Â', U'Â', U'â'}, CodePointCase{U'î', U'Î', U'î'}, CodePointCase{U'ς', U'Σ', U'ς'},
        CodePointCase{U'ή', U'Ή', U'ή'}, CodePointCase{U'Ӏ', U'Ӏ', U'ӏ'},
        CodePointCase{0x1E9E, 0x1E9E, 0x1E9E}));

// Letters that have a capital but are not the small letter of it.
const std::set<char32_t> kUpperOnly = {U'µ', U'ı', U'ſ', U'ς'};

// A round trip through the other case has to end where it began: Ș gives ș, and ș gives Ș again.
// Both directions are tried for each code point below U+0530, so an entry present in only one of
// the mappings shows up.
TEST(TextCase, EveryMappedLetterMapsBack) {
    for (char32_t c = 0; c < 0x0530; ++c) {
        const char32_t lower = TextCase::lower(c);
        // İ is left out because its small letter is the plain i, whose capital is I.
        if (lower != c && c != U'İ') {
            EXPECT_EQ(TextCase::upper(lower), c) << std::hex << static_cast<uint32_t>(c);
        }
        const char32_t upper = TextCase::upper(c);
        // ς shows why the set is needed: its capital is Σ, and the small letter of Σ is σ, not ς.
        if (upper != c && kUpperOnly.count(c) == 0) {
            EXPECT_EQ(TextCase::lower(upper), c) << std::hex << static_cast<uint32_t>(c);
        }
    }
}

TEST(TextCase, EveryLatin1LetterHasItsPartner) {
    for (char32_t c = 0xC0; c <= 0xFF; ++c) {
        // The two signs have no case and ß has no capital of one code point. ÿ passes because of
        // Ÿ, which lies outside this range at U+0178.
        if (c == U'×' || c == U'÷' || c == U'ß') continue;
        EXPECT_TRUE(TextCase::upper(c) != c || TextCase::lower(c) != c)
            << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(TextCase, LatinExtendedAIsPairsOfNeighbours) {
    // Ÿ and ſ have partners outside the block, ÿ and S; İ and ı map to the ASCII letters i and I;
    // ĸ and ŉ have no partner of one code point.
    const std::set<char32_t> unpaired = {U'İ', U'ı', U'ĸ', U'ŉ', U'Ÿ', U'ſ'};
    for (char32_t c = 0x0100; c <= 0x017F; ++c) {
        if (unpaired.count(c) != 0) continue;
        // A capital has its small letter one above it and is its own capital: Ā at U+0100 gives
        // U+0101, and Ĺ at U+0139 gives U+013A.
        const bool isCapital = TextCase::lower(c) == c + 1 && TextCase::upper(c) == c;
        const bool isSmall = TextCase::upper(c) == c - 1 && TextCase::lower(c) == c;
        // Unequal flags mean that exactly one of them holds, so a letter that maps nowhere fails
        // as well.
        EXPECT_NE(isCapital, isSmall) << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(TextCase, UpperFirstChangesOnlyTheFirstCodePoint) {
    EXPECT_EQ(TextCase::upperFirst("șapte"), "Șapte");
    EXPECT_EQ(TextCase::upperFirst("într-o ORĂ"), "Într-o ORĂ");
    EXPECT_EQ(TextCase::upperFirst("unu"), "Unu");
    EXPECT_EQ(TextCase::upperFirst("Țară"), "Țară");
    // The capital must be a single code point, so ß stays here although toUpper gives SS.
    EXPECT_EQ(TextCase::upperFirst("ßa"), "ßa");
    EXPECT_EQ(TextCase::upperFirst("7 lei"), "7 lei");
    EXPECT_EQ(TextCase::upperFirst(""), "");
    EXPECT_EQ(TextCase::upperFirst("a\xFF"), "A\xFF");
    // A bad first byte counts as the first position, so the x after it keeps its case.
    EXPECT_EQ(TextCase::upperFirst("\xFFxyz"), "\xFFxyz");
    EXPECT_EQ(TextCase::upperFirst("\xC8"), "\xC8");
}

}  // namespace
}  // namespace numerale
