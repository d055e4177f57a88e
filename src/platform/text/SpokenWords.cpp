#include "platform/text/SpokenWords.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

namespace numerale {
namespace {

using Visit = std::function<void(std::string_view word)>;

enum class Kind { Other, Letter, Digit };

// The letters of the Latin scripts a Romanian text may hold: Basic Latin, Latin-1 (without × and ÷) and
// Latin Extended-A and -B, where ă â î ș ț lie.
Kind kindOf(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return Kind::Letter;
    if (c >= '0' && c <= '9') return Kind::Digit;
    return c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7 ? Kind::Letter : Kind::Other;
}

// The words of a converter's text, which parts them by single spaces.
void visitWordsOf(std::string_view spaced, const Visit& visit) {
    for (size_t start = 0; start < spaced.size();) {
        const size_t end = std::min(spaced.find(' ', start), spaced.size());
        visit(spaced.substr(start, end - start));
        start = end + 1;
    }
}

// The words of a cardinal in range, written in a buffer of their own.
void visitCardinal(int32_t value, const Visit& visit) {
    RomanianNumberWords::TextBuffer buffer;
    visitWordsOf(RomanianNumberWords::writeCardinal(buffer, value).in(buffer), visit);
}

// A run of digits as a learner hears it read.
void visitNumber(std::string_view digits, const Visit& visit) {
    int32_t value = 0;
    const bool fits =
        std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc() &&
        value <= RomanianNumberWords::kMaxCardinal;
    if (fits && (digits.size() == 1 || digits.front() != '0')) {
        visitCardinal(value, visit);
        return;
    }
    for (char digit : digits) visitCardinal(digit - '0', visit);
}

// A run of letters in lower case; most are so already, and are given as they are.
void visitLetters(std::string_view letters, bool hasCapital, const Visit& visit) {
    if (hasCapital) {
        visit(TextCase::toLower(letters));
    } else {
        visit(letters);
    }
}

}  // namespace

void SpokenWords::forEach(std::string_view text, const Visit& visit) {
    Kind run = Kind::Other;
    size_t runStart = 0;
    bool hasCapital = false;
    const auto endRun = [&](size_t at) {
        const std::string_view part = text.substr(runStart, at - runStart);
        if (run == Kind::Letter) visitLetters(part, hasCapital, visit);
        if (run == Kind::Digit) visitNumber(part, visit);
    };
    for (size_t at = 0; at < text.size();) {
        // Most of a Romanian text is ASCII, which needs no decoding.
        const auto byte = static_cast<unsigned char>(text[at]);
        const Utf8::Decoded next = byte < 0x80 ? Utf8::Decoded{byte, 1, true} : Utf8::decode(text, at);
        const Kind kind = next.valid ? kindOf(next.codePoint) : Kind::Other;
        if (kind != run) {
            endRun(at);
            run = kind;
            runStart = at;
            hasCapital = false;
        }
        hasCapital =
            hasCapital || (kind == Kind::Letter && TextCase::lower(next.codePoint) != next.codePoint);
        at += next.length;
    }
    endRun(text.size());
}

std::vector<std::string> SpokenWords::of(std::string_view text) {
    std::vector<std::string> words;
    forEach(text, [&words](std::string_view word) { words.emplace_back(word); });
    return words;
}

std::string SpokenWords::joined(std::string_view text) {
    std::string joined;
    forEach(text, [&joined](std::string_view word) {
        if (!joined.empty()) joined += ' ';
        joined += word;
    });
    return joined;
}

}  // namespace numerale
