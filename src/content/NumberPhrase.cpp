#include "content/NumberPhrase.h"

#include <algorithm>
#include <limits>

namespace numerale {
namespace {

using W = NumeralWord;

constexpr int64_t kGroupSize = 1000;
constexpr size_t kDigitsPerGroup = 3;

// What a number's words are read as: a cardinal's, or an ordinal's of either gender, whose last word (a
// word of the ordinal's own form) ends it.
enum class ReadAs : uint8_t { Cardinal, Masculine, Feminine };

// A part of a number: its value, where it ends, whether its last word ends an ordinal, the gender of its
// last unit or teen word, and whether the counts of its scales are in the feminine.
struct Part {
    int64_t value = 0;
    size_t end = 0;
    bool ordinal = false;
    WordGender gender = WordGender::None;
    bool scalesAgree = true;
};

// Whether `token` may stand in a number read as `reading`: a cardinal's word anywhere, an ordinal's word
// only in an ordinal of its gender.
bool fits(const NumeralToken& token, ReadAs reading) {
    switch (token.form) {
        case OrdinalForm::None:
        case OrdinalForm::FeminineOrCardinal:
            return true;
        case OrdinalForm::Masculine:
            return reading == ReadAs::Masculine;
        case OrdinalForm::Feminine:
            return reading == ReadAs::Feminine;
    }
    return false;
}

// Whether `token` ends an ordinal read as `reading`, its words going no further.
bool endsOrdinal(const NumeralToken& token, ReadAs reading) {
    return (reading == ReadAs::Masculine && token.form == OrdinalForm::Masculine) ||
           (reading == ReadAs::Feminine && token.form == OrdinalForm::Feminine);
}

bool is(const NumeralToken& token, NumeralWord word, ReadAs reading) {
    return token.word == word && fits(token, reading);
}

bool isNumeral(const NumeralToken& token, ReadAs reading) {
    return is(token, W::Unit, reading) || is(token, W::Teen, reading) || is(token, W::Tens, reading);
}

bool isScale(NumeralWord word) {
    return word == W::Hundred || word == W::Hundreds || word == W::Thousand || word == W::Thousands ||
           word == W::Million || word == W::Millions;
}

// A run of digits from `lowest` to `highest` that counts a scale: "1 mie", "2 sute".
bool isDigitCount(const NumeralToken& token, int64_t lowest, int64_t highest) {
    return token.kind == TokenKind::Digits && token.value >= lowest && token.value <= highest;
}

Part partEndingAt(const NumeralTokens& tokens, int64_t value, size_t last, ReadAs reading) {
    return Part{value, last + 1, endsOrdinal(tokens[last], reading)};
}

// "o sută", "două sute", "2 sute"; a feminine ordinal's "o suta" and "două suta".
std::optional<Part> hundreds(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const NumeralToken& count = tokens[at];
    const NumeralToken& scale = tokens[at + 1];
    const bool one = count.word == W::ArticleO || isDigitCount(count, 1, 1);
    if (one && is(scale, W::Hundred, reading)) return partEndingAt(tokens, scale.value, at + 1, reading);
    const bool several =
        (is(count, W::Unit, ReadAs::Cardinal) && count.value >= 2) || isDigitCount(count, 2, 9);
    // A feminine ordinal's hundreds are "suta" whatever their count, and end it.
    const bool feminineOrdinal = reading == ReadAs::Feminine && scale.word == W::Hundred &&
                                 scale.form == OrdinalForm::FeminineOrCardinal;
    if (!several || (!is(scale, W::Hundreds, reading) && !feminineOrdinal)) return std::nullopt;
    Part part = partEndingAt(tokens, count.value * scale.value, at + 1, reading);
    part.ordinal = part.ordinal || feminineOrdinal;
    part.scalesAgree = count.gender != WordGender::Masculine;
    return part;
}

// "nouă", "treisprezece", "douăzeci", "douăzeci și unu".
std::optional<Part> belowHundred(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const NumeralToken& first = tokens[at];
    if (!isNumeral(first, reading)) return std::nullopt;
    const NumeralToken& unit = tokens[at + 2];
    if (is(first, W::Tens, ReadAs::Cardinal) && tokens[at + 1].word == W::And && is(unit, W::Unit, reading)) {
        Part part = partEndingAt(tokens, first.value + unit.value, at + 2, reading);
        part.gender = unit.gender;
        return part;
    }
    Part part = partEndingAt(tokens, first.value, at, reading);
    part.gender = first.gender;
    return part;
}

// Digits below a hundred after hundreds said in words: "o sută 5", "două sute 20".
std::optional<Part> digitsBelowHundred(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& digits = tokens[at];
    if (digits.kind != TokenKind::Digits || digits.length > 2) return std::nullopt;
    return Part{digits.value, at + 1};
}

// What counts within a group of three digits: digits, or hundreds and what is below a hundred in words or
// digits.
std::optional<Part> group(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const std::optional<Part> high = hundreds(tokens, at, reading);
    if (!high) {
        if (std::optional<NumberRead> digits = NumberPhrase::digits(tokens, at)) {
            return Part{digits->value, digits->end};
        }
        return belowHundred(tokens, at, reading);
    }
    if (high->ordinal) return high;
    std::optional<Part> low = belowHundred(tokens, high->end, reading);
    if (!low) low = digitsBelowHundred(tokens, high->end);
    if (!low) return high;
    return Part{high->value + low->value, low->end, low->ordinal, low->gender, high->scalesAgree};
}

// The scale that a count of one names: its singular, or in a masculine ordinal its plural with the ending
// ("o miilea").
bool isScaleOfOne(const NumeralToken& scale, NumeralWord singular, NumeralWord plural, ReadAs reading) {
    return is(scale, singular, reading) ||
           (reading == ReadAs::Masculine && scale.word == plural && scale.form == OrdinalForm::Masculine);
}

// A scale counted by one, with its article or the digit 1: "o mie", "un milion", "1 mie", "1 milion".
std::optional<Part> scaleOfOne(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const NumeralToken& count = tokens[at];
    const NumeralToken& scale = tokens[at + 1];
    const bool digitOne = isDigitCount(count, 1, 1);
    if (((count.word == W::ArticleO || digitOne) &&
         isScaleOfOne(scale, W::Thousand, W::Thousands, reading)) ||
        ((count.word == W::ArticleUn || digitOne) && isScaleOfOne(scale, W::Million, W::Millions, reading))) {
        return partEndingAt(tokens, scale.value, at + 1, reading);
    }
    return std::nullopt;
}

// An ordinal's scale with nothing before it: "miilea", "sutălea", "milionulea", "mia", "suta", "milioana".
std::optional<Part> bareScale(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const NumeralToken& scale = tokens[at];
    const bool ends = endsOrdinal(scale, reading) ||
                      (reading == ReadAs::Feminine && scale.form == OrdinalForm::FeminineOrCardinal);
    if (!ends || !isScale(scale.word)) return std::nullopt;
    return Part{scale.value, at + 1, true};
}

// The plural of a scale after a count of two or more, with or without "de": "mii", "de mii", "milioane"; a
// feminine ordinal's "mia" and "milioana", which end it.
std::optional<Part> pluralScale(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    const size_t place = tokens.nounPlace(at);
    const NumeralToken& scale = tokens[place];
    const bool feminineOrdinal = reading == ReadAs::Feminine && scale.form == OrdinalForm::Feminine &&
                                 (scale.word == W::Thousand || scale.word == W::Million);
    if (!is(scale, W::Thousands, reading) && !is(scale, W::Millions, reading) && !feminineOrdinal) {
        return std::nullopt;
    }
    return partEndingAt(tokens, scale.value, place, reading);
}

// One term of a number: a count times its scale ("douăzeci de mii"), or the units at its end (scale 1).
struct Term {
    int64_t count = 0;
    int64_t scale = 1;
    Part read;
};

std::optional<Term> term(const NumeralTokens& tokens, size_t at, ReadAs reading, bool first) {
    if (first && reading != ReadAs::Cardinal) {
        if (std::optional<Part> bare = bareScale(tokens, at, reading)) return Term{1, bare->value, *bare};
    }
    if (std::optional<Part> one = scaleOfOne(tokens, at, reading)) return Term{1, one->value, *one};
    const std::optional<Part> count = group(tokens, at, reading);
    if (!count) return std::nullopt;
    if (!count->ordinal && count->value >= 2 && count->value < kGroupSize) {
        if (std::optional<Part> scale = pluralScale(tokens, count->end, reading)) {
            // The count of thousands or millions is in the feminine throughout: "douăzeci și una de mii".
            scale->scalesAgree = count->scalesAgree && count->gender != WordGender::Masculine;
            return Term{count->value, scale->value, *scale};
        }
    }
    return Term{count->value, 1, *count};
}

// Terms in falling order of scale, each less than the scale before it; a term that is not starts the next
// number. A number that a scale follows, which it could not count, is none.
std::optional<Part> number(const NumeralTokens& tokens, size_t at, ReadAs reading) {
    if (is(tokens[at], W::Zero, reading)) return partEndingAt(tokens, 0, at, reading);
    Part read{0, at};
    int64_t below = std::numeric_limits<int64_t>::max();
    while (!read.ordinal) {
        const std::optional<Term> next = term(tokens, read.end, reading, read.end == at);
        // "o mie 2021" is two numbers, "4 milioane 896.474" one.
        if (!next || next->scale >= below || next->count * next->scale >= below) break;
        read = Part{read.value + next->count * next->scale, next->read.end, next->read.ordinal,
                    next->scale == 1 ? next->read.gender : WordGender::None,
                    read.scalesAgree && next->read.scalesAgree};
        below = next->scale;
    }
    if (read.end == at) return std::nullopt;
    const size_t after = tokens.nounPlace(read.end);
    if (!read.ordinal && isScale(tokens[after].word)) return Part{NumeralTokens::kTooLarge, after + 1};
    return read;
}

NumberRead numberRead(const Part& part) {
    return NumberRead{part.value, part.end, part.gender, part.scalesAgree};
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

}  // namespace

std::optional<NumberRead> NumberPhrase::cardinal(const NumeralTokens& tokens, size_t at) {
    const std::optional<Part> read = number(tokens, at, ReadAs::Cardinal);
    if (!read) return std::nullopt;
    return numberRead(*read);
}

std::optional<OrdinalRead> NumberPhrase::ordinal(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> digits = NumberPhrase::digits(tokens, at)) {
        const std::optional<Ending> ending = ordinalEnding(tokens, digits->end);
        if (!ending) return std::nullopt;
        return OrdinalRead{NumberRead{digits->value, ending->end}, ending->gender};
    }
    for (const ReadAs reading : {ReadAs::Masculine, ReadAs::Feminine}) {
        const std::optional<Part> read = number(tokens, at, reading);
        if (!read) continue;
        const bool alsoACardinal = reading == ReadAs::Feminine && !read->ordinal &&
                                   tokens[read->end - 1].form == OrdinalForm::FeminineOrCardinal;
        if (!read->ordinal && !alsoACardinal) continue;
        const WordGender gender = reading == ReadAs::Feminine ? WordGender::Feminine : WordGender::Masculine;
        return OrdinalRead{numberRead(*read), gender, alsoACardinal};
    }
    return std::nullopt;
}

std::optional<NumberPhrase::Ending> NumberPhrase::ordinalEnding(const NumeralTokens& tokens, size_t at) {
    const bool dash = tokens[at].mark == '-';
    const size_t word = dash ? at + 1 : at;
    const NumeralToken& ending = tokens[word];
    if (ending.word == W::OrdinalEnding) return Ending{WordGender::Masculine, word + 1};
    // "a" alone is a word of its own: only a dash, or no space, joins it to what it ends.
    if (ending.word == W::ArticleA && (dash || !ending.spaceBefore))
        return Ending{WordGender::Feminine, word + 1};
    return std::nullopt;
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
