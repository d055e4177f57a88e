#include "platform/text/TextCase.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>

#include "platform/text/Utf8.h"

namespace numerale {
namespace {

// Capitals firstUpper..lastUpper whose small letters lie `toLower` code points away. In an `everyOther` run
// capitals and small letters alternate (Ā ā Ă ă ...), so only every second code point from firstUpper is a
// capital.
struct CaseRun {
    char32_t firstUpper;
    char32_t lastUpper;
    int32_t toLower;
    bool everyOther;
};

constexpr CaseRun kRuns[] = {
    {0x0041, 0x005A, 32, false},    // A..Z
    {0x00C0, 0x00D6, 32, false},    // À..Ö
    {0x00D8, 0x00DE, 32, false},    // Ø..Þ
    {0x0100, 0x012E, 1, true},      // Ā..Į
    {0x0132, 0x0136, 1, true},      // Ĳ..Ķ
    {0x0139, 0x0147, 1, true},      // Ĺ..Ň
    {0x014A, 0x0176, 1, true},      // Ŋ..Ŷ
    {0x0178, 0x0178, -121, false},  // Ÿ, whose small letter ÿ is in Latin-1
    {0x0179, 0x017D, 1, true},      // Ź..Ž
    {0x01CD, 0x01DB, 1, true},      // Ǎ..Ǜ
    {0x01DE, 0x01EE, 1, true},      // Ǟ..Ǯ
    {0x01F4, 0x01F4, 1, false},     // Ǵ
    {0x01F8, 0x021E, 1, true},      // Ǹ..Ȟ, with Ș and Ț
    {0x0222, 0x0232, 1, true},      // Ȣ..Ȳ
    {0x0386, 0x0386, 38, false},    // Ά
    {0x0388, 0x038A, 37, false},    // Έ..Ί
    {0x038C, 0x038C, 64, false},    // Ό
    {0x038E, 0x038F, 63, false},    // Ύ..Ώ
    {0x0391, 0x03A1, 32, false},    // Α..Ρ
    {0x03A3, 0x03AB, 32, false},    // Σ..Ϋ
    {0x0400, 0x040F, 80, false},    // Ѐ..Џ
    {0x0410, 0x042F, 32, false},    // А..Я
    {0x0460, 0x0480, 1, true},      // Ѡ..Ҁ
    {0x048A, 0x04BE, 1, true},      // Ҋ..Ҿ
    {0x04C0, 0x04C0, 15, false},    // Ӏ
    {0x04C1, 0x04CD, 1, true},      // Ӂ..Ӎ
    {0x04D0, 0x052E, 1, true},      // Ӑ..Ԯ
};

// Mappings that have no way back: several letters share a capital, or a capital's small letter is shared.
struct OneWay {
    char32_t from;
    char32_t to;
};

constexpr OneWay kUpperOnly[] = {
    {0x00B5, 0x039C},  // micro sign µ to Greek Μ
    {0x0131, 0x0049},  // dotless ı to I
    {0x017F, 0x0053},  // long ſ to S
    {0x03C2, 0x03A3},  // final ς to Σ
};

constexpr OneWay kLowerOnly[] = {
    {0x0130, 0x0069},  // İ to i
};

// Letters whose full capital form takes more than one code point.
struct Expansion {
    char32_t from;
    const char* upper;
};

constexpr Expansion kFullUpper[] = {
    {0x00DF, "SS"},                  // ß
    {0x0149, "\u02BCN"},             // ŉ
    {0x01F0, "J\u030C"},             // ǰ
    {0x0390, "\u0399\u0308\u0301"},  // ΐ
    {0x03B0, "\u03A5\u0308\u0301"},  // ΰ
};

std::optional<char32_t> lookUp(std::span<const OneWay> table, char32_t c) {
    for (const OneWay& entry : table) {
        if (entry.from == c) return entry.to;
    }
    return std::nullopt;
}

constexpr bool runsInOrderAndApart() {
    for (size_t at = 1; at < std::size(kRuns); ++at) {
        if (kRuns[at].firstUpper <= kRuns[at - 1].lastUpper) return false;
    }
    return true;
}
static_assert(runsInOrderAndApart(), "the capitals' runs are looked up by where they start");

// The run whose capitals may hold `c`: the last that starts at or before it; none before the first.
const CaseRun* runFrom(char32_t c) {
    const auto after =
        std::upper_bound(std::begin(kRuns), std::end(kRuns), c,
                         [](char32_t value, const CaseRun& run) { return value < run.firstUpper; });
    return after == std::begin(kRuns) ? nullptr : std::prev(after);
}

bool isCapitalOf(const CaseRun& run, int64_t c) {
    return c >= run.firstUpper && c <= run.lastUpper && (!run.everyOther || (c - run.firstUpper) % 2 == 0);
}

void appendUpper(std::string& out, char32_t c) {
    for (const Expansion& expansion : kFullUpper) {
        if (expansion.from == c) {
            out += expansion.upper;
            return;
        }
    }
    Utf8::append(out, TextCase::upper(c));
}

void appendLower(std::string& out, char32_t c) { Utf8::append(out, TextCase::lower(c)); }

// Maps every valid code point of `utf8` with `appendMapped` and copies every other byte as it is.
std::string mapCodePoints(std::string_view utf8, void (*appendMapped)(std::string&, char32_t)) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t offset = 0; offset < utf8.size();) {
        const Utf8::Decoded decoded = Utf8::decode(utf8, offset);
        if (decoded.valid) {
            appendMapped(out, decoded.codePoint);
        } else {
            out.push_back(utf8[offset]);
        }
        offset += decoded.length;
    }
    return out;
}

}  // namespace

char32_t TextCase::upper(char32_t c) {
    if (const std::optional<char32_t> mapped = lookUp(kUpperOnly, c)) return *mapped;
    for (const CaseRun& run : kRuns) {
        const int64_t capital = int64_t{c} - run.toLower;
        if (isCapitalOf(run, capital)) return static_cast<char32_t>(capital);
    }
    return c;
}

char32_t TextCase::lower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;  // most of what is lower-cased, at once
    if (const std::optional<char32_t> mapped = lookUp(kLowerOnly, c)) return *mapped;
    const CaseRun* run = runFrom(c);
    return run != nullptr && isCapitalOf(*run, c) ? static_cast<char32_t>(int64_t{c} + run->toLower) : c;
}

std::string TextCase::toUpper(std::string_view utf8) { return mapCodePoints(utf8, appendUpper); }

std::string TextCase::toLower(std::string_view utf8) { return mapCodePoints(utf8, appendLower); }

std::string TextCase::upperFirst(std::string_view utf8) {
    const Utf8::Decoded first = Utf8::decode(utf8, 0);
    if (!first.valid) return std::string(utf8);
    std::string out;
    Utf8::append(out, upper(first.codePoint));
    out += utf8.substr(first.length);
    return out;
}

}  // namespace numerale
