/*
 * Checks the UTF-8 decoder, the validity test, the encoder and the search for the start of the
 * last code point, with attention to malformed bytes. One rule joins them: a bad sequence costs
 * exactly one byte, so decoding can resume at the next byte, and a search from the end has to find
 * the same boundaries as a walk from the front. Scalar values are also sent through append and
 * decode to show that the second undoes the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace numerale {
namespace {

// The text is a std::string because one case holds a zero byte, at which a C string would end. The
// length counts the bytes consumed, not those of the text: "Ab" gives 1.
struct DecodeCase {
    const char* what;
    std::string text;
    char32_t codePoint;
    uint32_t length;
    bool valid;
};

void PrintTo(const DecodeCase& decodeCase, std::ostream* os) { *os << decodeCase.what; }

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, ReadsOneCodePointOrRejectsOneByte) {
    const DecodeCase& c = GetParam();
    const Utf8::Decoded decoded = Utf8::decode(c.text, 0);
    EXPECT_EQ(decoded.codePoint, c.codePoint);
    EXPECT_EQ(decoded.length, c.length);
    // The flag is what marks an error: a properly encoded U+FFFD yields the same code point as
    // kBad but is valid.
    EXPECT_EQ(decoded.valid, c.valid);
    EXPECT_EQ(Utf8::isValid(c.text), c.valid) << "each text is one code point, or starts with a bad one";
}

TEST(Utf8, AValidTextIsWellFormedToItsLastByte) {
    EXPECT_TRUE(Utf8::isValid(""));
    EXPECT_TRUE(Utf8::isValid("Șapte mii două sute"));
    EXPECT_FALSE(Utf8::isValid("Șapte mii două sute\xC8"));
    EXPECT_FALSE(Utf8::isValid("\x80Șapte"));
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the \x80 escape.
    EXPECT_FALSE(
        Utf8::isValid("a\xED\xA0\x80"
                      "b"));
}

constexpr char32_t kBad = Utf8::kReplacement;

// The cases sit on both sides of the limits of each length. The bytes C8 99 of ș give 0x08 * 64 +
// 0x19 = 0x219, while E0 9F BF would give 0x7FF, which fits in two bytes and is therefore refused.
// A sequence that breaks off costs only its lead byte, even if some continuation bytes were right.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Decode,
    ::testing::Values(DecodeCase{"ascii", "Ab", U'A', 1, true},
                      DecodeCase{"nul", std::string(1, '\0'), 0, 1, true},
                      DecodeCase{"two bytes", "ș", 0x0219, 2, true},
                      DecodeCase{"smallest of two bytes", "\xC2\x80", 0x80, 2, true},
                      DecodeCase{"three bytes", "€", 0x20AC, 3, true},
                      DecodeCase{"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3, true},
                      DecodeCase{"first after the surrogates", "\xEE\x80\x80", 0xE000, 3, true},
                      DecodeCase{"four bytes", "😀", 0x1F600, 4, true},
                      DecodeCase{"last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
                      DecodeCase{"overlong nul", "\xC0\x80", kBad, 1, false},
                      DecodeCase{"overlong two bytes", "\xC1\xBF", kBad, 1, false},
                      DecodeCase{"overlong three bytes", "\xE0\x9F\xBF", kBad, 1, false},
                      DecodeCase{"overlong four bytes", "\xF0\x8F\xBF\xBF", kBad, 1, false},
                      DecodeCase{"first surrogate", "\xED\xA0\x80", kBad, 1, false},
                      DecodeCase{"last surrogate", "\xED\xBF\xBF", kBad, 1, false},
                      DecodeCase{"past U+10FFFF", "\xF4\x90\x80\x80", kBad, 1, false},
                      DecodeCase{"lead byte F8", "\xF8\x88\x80\x80\x80", kBad, 1, false},
                      DecodeCase{"byte FF", "\xFF", kBad, 1, false},
                      DecodeCase{"lone continuation", "\x80", kBad, 1, false},
                      DecodeCase{"truncated two", "\xC8", kBad, 1, false},
                      DecodeCase{"truncated three", "\xE2\x82", kBad, 1, false},
                      DecodeCase{"truncated four", "\xF0\x9F\x98", kBad, 1, false},
                      DecodeCase{"ascii instead of continuation", "\xC8\x41", kBad, 1, false},
                      DecodeCase{"lead instead of continuation", "\xE2\xC8\x99", kBad, 1, false}));

// The letters take one, two and three bytes, so they start at 0, 1 and 3. At or past the end the
// length is 0, so a loop that adds lengths must stop at the size of the text, as it would no
// longer advance.
TEST(Utf8, DecodesAtTheGivenOffsetAndNothingAtTheEnd) {
    const std::string text = "aș€";
    EXPECT_EQ(Utf8::decode(text, 1).codePoint, 0x0219u);
    EXPECT_EQ(Utf8::decode(text, 3).codePoint, 0x20ACu);
    const Utf8::Decoded end = Utf8::decode(text, text.size());
    EXPECT_FALSE(end.valid);
    EXPECT_EQ(end.length, 0u);
    EXPECT_EQ(Utf8::decode(text, text.size() + 5).length, 0u);
}

TEST(Utf8, EveryScalarValueSurvivesAppendAndDecode) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not scalar values; append writes the replacement for them, so they could
        // not come back.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string encoded;
        Utf8::append(encoded, c);
        const Utf8::Decoded decoded = Utf8::decode(encoded, 0);
        // ASSERT ends the test at the first failure, which keeps a broken encoder from reporting
        // over a million times.
        ASSERT_TRUE(decoded.valid) << std::hex << static_cast<uint32_t>(c);
        ASSERT_EQ(decoded.codePoint, c);
        ASSERT_EQ(decoded.length, encoded.size()) << std::hex << static_cast<uint32_t>(c);
    }
}

TEST(Utf8, AppendsTheReplacementForWhatIsNoScalarValue) {
    // The explicit type gives the braced list one element type, since the bare literals would be a
    // mix of int and unsigned int.
    for (char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        std::string out = "x";
        Utf8::append(out, c);
        // EF BF BD is U+FFFD in UTF-8, and the x shows that append keeps what the string already
        // holds.
        EXPECT_EQ(out, "x\xEF\xBF\xBD") << std::hex << static_cast<uint32_t>(c);
    }
}

struct LastStartCase {
    const char* what;
    std::string text;
    size_t start;
};

void PrintTo(const LastStartCase& lastStartCase, std::ostream* os) { *os << lastStartCase.what; }

class Utf8LastCodePoint : public ::testing::TestWithParam<LastStartCase> {};

TEST_P(Utf8LastCodePoint, StartsWhereAForwardDecodeWouldStartIt) {
    const LastStartCase& c = GetParam();
    EXPECT_EQ(Utf8::lastCodePointStart(c.text), c.start);

    size_t forwardStart = 0;
    // Each decode before the end consumes at least one byte, so the loop ends; for an empty text
    // it does not run and the start stays 0.
    for (size_t offset = 0; offset < c.text.size(); offset += Utf8::decode(c.text, offset).length) {
        forwardStart = offset;
    }
    EXPECT_EQ(forwardStart, c.start);
}

// In the truncated case the lead byte E2 lacks its third byte, so a forward walk takes a, E2 and
// 82 one at a time and the last start is 2. Stepping back from 82 to its lead byte without
// checking the sequence would give 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8LastCodePoint,
    ::testing::Values(LastStartCase{"empty", "", 0}, LastStartCase{"one letter", "a", 0},
                      LastStartCase{"ascii", "doi", 2}, LastStartCase{"ending in ș", "aș", 1},
                      LastStartCase{"ending in ă", "țară", 4}, LastStartCase{"ending in €", "5 €", 2},
                      LastStartCase{"ending in an emoji", "a😀", 1}, LastStartCase{"only an emoji", "😀", 0},
                      LastStartCase{"stray continuation", "ș\x80", 2},
                      LastStartCase{"continuation after a full sequence", "ș\x99", 2},
                      LastStartCase{"truncated sequence", "a\xE2\x82", 2},
                      LastStartCase{"only continuations", "\x80\x80\x80\x80\x80", 4},
                      LastStartCase{"surrogate", "a\xED\xA0\x80", 3},
                      LastStartCase{"overlong", "\xC0\xAF", 1}));

}  // namespace
}  // namespace numerale
