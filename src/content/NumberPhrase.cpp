#include "content/NumberPhrase.h"

#include <algorithm>
#include <limits>

namespace numerale {
namespace {

using W = NumeralWord;

constexpr int64_t kGroupSize = 1000;
constexpr size_t kDigitsPerGroup = 3;

// Cardinal words never carry the ordinal ending; the words of an ordinal may, and end at the first that does.
enum class Ending : uint8_t { Cardinal, Ordinal };

// A part of a number: its value, where it ends, and whether its last word carries the ordinal ending.
struct Part {
    int64_t value = 0;
    size_t end = 0;
    bool ordinal = false;
};

bool is(const NumeralToken& token, NumeralWord word, Ending ending) {
    return token.word == word && (ending == Ending::Ordinal || !token.ordinal);
}

bool isNumeral(const NumeralToken& token, Ending ending) {
    return is(token, W::Unit, ending) || is(token, W::Teen, ending) || is(token, W::Tens, ending);
}

Part partEndingAt(const NumeralTokens& tokens, int64_t value, size_t last) {
    return Part{value, last + 1, tokens[last].ordinal};
}

// "o sută", "două sute".
std::optional<Part> hundreds(const NumeralTokens& tokens, size_t at, Ending ending) {
    const NumeralToken& count = tokens[at];
    const NumeralToken& scale = tokens[at + 1];
    if (count.word == W::ArticleO && is(scale, W::Hundred, ending))
        return partEndingAt(tokens, scale.value, at + 1);
    if (is(count, W::Unit, Ending::Cardinal) && count.value >= 2 && is(scale, W::Hundreds, ending)) {
        return partEndingAt(tokens, count.value * scale.value, at + 1);
    }
    return std::nullopt;
}

// "nouă", "treisprezece", "douăzeci", "douăzeci și unu".
std::optional<Part> belowHundred(const NumeralTokens& tokens, size_t at, Ending ending) {
    const NumeralToken& first = tokens[at];
    if (!isNumeral(first, ending)) return std::nullopt;
    if (is(first, W::Tens, Ending::Cardinal) && tokens[at + 1].word == W::And &&
        is(tokens[at + 2], W::Unit, ending)) {
        return partEndingAt(tokens, first.value + tokens[at + 2].value, at + 2);
    }
    return partEndingAt(tokens, first.value, at);
}

// What counts within a group of three digits: digits, or hundreds and what is below a hundred in words.
std::optional<Part> group(const NumeralTokens& tokens, size_t at, Ending ending) {
    if (std::optional<NumberRead> digits = NumberPhrase::digits(tokens, at)) {
        return Part{digits->value, digits->end, false};
    }
    const std::optional<Part> high = hundreds(tokens, at, ending);
    if (high && high->ordinal) return high;
    const std::optional<Part> low = belowHundred(tokens, high ? high->end : at, ending);
    if (!low) return high;
    return Part{(high ? high->value : 0) + low->value, low->end, low->ordinal};
}

// The scale that a count of one names: its singular, or in an ordinal its plural with the ending ("o
// miilea").
bool isScaleOfOne(const NumeralToken& scale, NumeralWord singular, NumeralWord plural, Ending ending) {
    return is(scale, singular, ending) ||
           (ending == Ending::Ordinal && scale.word == plural && scale.ordinal);
}

// A scale counted by one, with its article: "o mie", "un milion".
std::optional<Part> scaleOfOne(const NumeralTokens& tokens, size_t at, Ending ending) {
    const NumeralWord article = tokens[at].word;
    const NumeralToken& scale = tokens[at + 1];
    if ((article == W::ArticleO && isScaleOfOne(scale, W::Thousand, W::Thousands, ending)) ||
        (article == W::ArticleUn && isScaleOfOne(scale, W::Million, W::Millions, ending))) {
        return partEndingAt(tokens, scale.value, at + 1);
    }
    return std::nullopt;
}

// The plural of a scale after a count of two or more, with or without "de": "mii", "de mii", "milioane".
std::optional<Part> pluralScale(const NumeralTokens& tokens, size_t at, Ending ending) {
    const size_t place = tokens.nounPlace(at);
    const NumeralToken& scale = tokens[place];
    if (!is(scale, W::Thousands, ending) && !is(scale, W::Millions, ending)) return std::nullopt;
    return partEndingAt(tokens, scale.value, place);
}

// One term of a number: a count times its scale ("douăzeci de mii"), or the units at its end (scale 1).
struct Term {
    int64_t count = 0;
    int64_t scale = 1;
    size_t end = 0;
    bool ordinal = false;
};

std::optional<Term> term(const NumeralTokens& tokens, size_t at, Ending ending) {
    if (std::optional<Part> one = scaleOfOne(tokens, at, ending)) {
        return Term{1, one->value, one->end, one->ordinal};
    }
    const std::optional<Part> count = group(tokens, at, ending);
    if (!count) return std::nullopt;
    if (!count->ordinal && count->value >= 2 && count->value < kGroupSize) {
        if (std::optional<Part> scale = pluralScale(tokens, count->end, ending)) {
            return Term{count->value, scale->value, scale->end, scale->ordinal};
        }
    }
    return Term{count->value, 1, count->end, count->ordinal};
}

// Terms in falling order of scale; a term that does not fall below the one before it starts the next number.
std::optional<Part> number(const NumeralTokens& tokens, size_t at, Ending ending) {
    if (is(tokens[at], W::Zero, ending)) return partEndingAt(tokens, 0, at);
    Part read{0, at, false};
    int64_t scaleBefore = std::numeric_limits<int64_t>::max();
    while (!read.ordinal) {
        const std::optional<Term> next = term(tokens, read.end, ending);
        if (!next || next->scale >= scaleBefore) break;
        // After a scale the units are a group's worth: "o mie 2021" is two numbers.
        const bool afterScale = read.end != at;
        if (afterScale && next->count >= kGroupSize) break;
        read = Part{read.value + next->count * next->scale, next->end, next->ordinal};
        scaleBefore = next->scale;
    }
    if (read.end == at) return std::nullopt;
    return read;
}

// Where the group of three digits that goes on a number at `at` ends: ".932" or " 932".
std::optional<size_t> groupAfter(const NumeralTokens& tokens, size_t at, bool dotted) {
    if (dotted) {
        const NumeralToken& dot = tokens[at];
        if (dot.mark != '.' || dot.spaceBefore) return std::nullopt;
        ++at;
    }
    const NumeralToken& digits = tokens[at];
    const bool parted = dotted ? !digits.spaceBefore : digits.spaceBefore;
    if (digits.kind != TokenKind::Digits || digits.length != kDigitsPerGroup || !parted) return std::nullopt;
    return at + 1;
}

std::optional<NumberRead> ordinalDigits(const NumeralTokens& tokens, size_t at) {
    const std::optional<NumberRead> digits = NumberPhrase::digits(tokens, at);
    if (!digits) return std::nullopt;
    const size_t ending = tokens[digits->end].mark == '-' ? digits->end + 1 : digits->end;
    if (tokens[ending].word != W::OrdinalEnding) return std::nullopt;
    return NumberRead{digits->value, ending + 1};
}

}  // namespace

std::optional<NumberRead> NumberPhrase::cardinal(const NumeralTokens& tokens, size_t at) {
    const std::optional<Part> read = number(tokens, at, Ending::Cardinal);
    if (!read) return std::nullopt;
    return NumberRead{read->value, read->end};
}

std::optional<NumberRead> NumberPhrase::ordinal(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> digits = ordinalDigits(tokens, at)) return digits;
    const std::optional<Part> read = number(tokens, at, Ending::Ordinal);
    if (!read || !read->ordinal) return std::nullopt;
    return NumberRead{read->value, read->end};
}

std::optional<NumberRead> NumberPhrase::digits(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& first = tokens[at];
    if (first.kind != TokenKind::Digits) return std::nullopt;
    NumberRead read{first.value, at + 1};
    if (first.length > kDigitsPerGroup) return read;
    const bool dotted = tokens[at + 1].mark == '.';
    for (std::optional<size_t> end = groupAfter(tokens, read.end, dotted); end;
         end = groupAfter(tokens, read.end, dotted)) {
        const int64_t grouped = read.value * kGroupSize + tokens[*end - 1].value;
        read = NumberRead{std::min(NumeralTokens::kTooLarge, grouped), *end};
    }
    return read;
}

}  // namespace numerale
