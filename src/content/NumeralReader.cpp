#include "content/NumeralReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "content/Categories.h"
#include "content/NumberPhrase.h"
#include "content/NumeralTokens.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"

namespace numerale {
namespace {

using W = NumeralWord;

// A category's phrase read from a token: the written form of its value and the token after it. A phrase whose
// value lies outside the category's range (hour 25, 120 bani) has no written form, yet it still names a
// value, so the whole text names none that the category can write.
struct Reading {
    std::optional<std::string> written;
    size_t end = 0;
};

using PhraseReader = std::optional<Reading> (*)(const NumeralTokens&, size_t);

bool within(int64_t value, int64_t lowest, int64_t highest) { return value >= lowest && value <= highest; }

// Any value the digits can say exactly.
bool isCount(int64_t value) { return within(value, 0, NumeralTokens::kTooLarge - 1); }

std::string decimal(int64_t n) { return std::to_string(n); }

std::string twoDigits(int64_t n) { return NumberFormat::lastTwoDigits(static_cast<int32_t>(n)); }

Reading outOfRange(size_t end) { return Reading{std::nullopt, end}; }

// Past a noun of `kind` at `at`, with or without a "de" before it; `at` itself when there is none.
size_t pastNoun(const NumeralTokens& tokens, size_t at, NumeralWord kind) {
    const size_t place = tokens.nounPlace(at);
    return tokens[place].word == kind ? place + 1 : at;
}

// ---- Numere and Romane ----------------------------------------------------------------------------------

std::optional<Reading> readWholeNumber(const NumeralTokens& tokens, size_t at) {
    const std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at);
    if (!number) return std::nullopt;
    if (!isCount(number->value)) return outOfRange(number->end);
    return Reading{decimal(number->value), number->end};
}

int32_t romanDigit(char letter) {
    switch (letter) {
        case 'i':
            return 1;
        case 'v':
            return 5;
        case 'x':
            return 10;
        case 'l':
            return 50;
        case 'c':
            return 100;
        case 'd':
            return 500;
        case 'm':
            return 1000;
        default:
            return 0;
    }
}

// A Roman numeral written in the text, in capitals as Roman numerals are written, when it is the canonical
// numeral of its value: "XCII", not "LXXXXII" nor "IIC". In lower case "mi", "vi" and "ci" are Romanian words
// a recogniser writes. "MII" is 1002 even though "mii" is a word: a number before it ("două mii") has
// taken it as its scale already.
std::optional<int32_t> writtenRoman(const NumeralTokens& tokens, const NumeralToken& token) {
    constexpr size_t kLongest = 15;  // "MMMDCCCLXXXVIII"
    if (token.kind != TokenKind::Word || !token.capitals || token.length > kLongest) return std::nullopt;
    const std::string_view letters = tokens.text(token);
    int32_t value = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const int32_t here = romanDigit(letters[i]);
        if (here == 0) return std::nullopt;
        const int32_t next = i + 1 < letters.size() ? romanDigit(letters[i + 1]) : 0;
        value += here < next ? -here : here;
    }
    const std::optional<std::string> canonical = RomanianNumberWords::roman(value);
    if (!canonical || TextCase::toLower(*canonical) != letters) return std::nullopt;
    return value;
}

Reading romanReading(int64_t value, size_t end) {
    if (!within(value, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman)) {
        return outOfRange(end);
    }
    return Reading{RomanianNumberWords::roman(static_cast<int32_t>(value)), end};
}

// The number said, or a Roman numeral written.
std::optional<Reading> readRoman(const NumeralTokens& tokens, size_t at) {
    if (std::optional<int32_t> written = writtenRoman(tokens, tokens[at])) {
        return romanReading(*written, at + 1);
    }
    const std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at);
    if (!number) return std::nullopt;
    return romanReading(number->value, number->end);
}

// ---- Ordinale -------------------------------------------------------------------------------------------

// "primul", "întâiul", "al doilea", "al douăzeci și optulea", "al 36.482-lea"; the "al" before them is not
// needed, since a bare cardinal is never an ordinal anyway.
std::optional<Reading> readOrdinal(const NumeralTokens& tokens, size_t at) {
    std::optional<NumberRead> ordinal;
    if (tokens[at].word == W::First) {
        ordinal = NumberRead{1, at + 1};
    } else {
        ordinal = NumberPhrase::ordinal(tokens, at);
    }
    if (!ordinal) return std::nullopt;
    if (!within(ordinal->value, 1, NumeralTokens::kTooLarge - 1)) return outOfRange(ordinal->end);
    if (ordinal->value == 1) return Reading{"primul", ordinal->end};
    return Reading{"al " + decimal(ordinal->value) + "-lea", ordinal->end};
}

// ---- Ore ------------------------------------------------------------------------------------------------

constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;

Reading clock(int64_t hour, int64_t minute, size_t end) {
    if (!within(hour, 0, kHoursPerDay - 1) || !within(minute, 0, kMinutesPerHour - 1)) return outOfRange(end);
    return Reading{twoDigits(hour) + ":" + twoDigits(minute), end};
}

// "ora zece fără un sfert" is 09:45; 0 o'clock goes back to 23.
Reading clockBefore(int64_t hour, int64_t minutesBefore, size_t end) {
    if (!within(hour, 0, kHoursPerDay - 1) || !within(minutesBefore, 1, kMinutesPerHour - 1)) {
        return outOfRange(end);
    }
    return clock((hour + kHoursPerDay - 1) % kHoursPerDay, kMinutesPerHour - minutesBefore, end);
}

// Minutes with their noun if they have one: "nouă", "9 minute", "douăzeci și unu de minute", "un minut".
std::optional<NumberRead> minutes(const NumeralTokens& tokens, size_t at) {
    std::optional<NumberRead> count = NumberPhrase::cardinal(tokens, at);
    if (!count && tokens[at].word == W::ArticleUn && tokens[at + 1].word == W::Minute) {
        count = NumberRead{1, at + 1};
    }
    if (count) count->end = pastNoun(tokens, count->end, W::Minute);
    return count;
}

// "un sfert" or "sfert": fifteen minutes.
std::optional<NumberRead> quarter(const NumeralTokens& tokens, size_t at) {
    const size_t noun = tokens[at].word == W::ArticleUn ? at + 1 : at;
    if (tokens[noun].word != W::Quarter) return std::nullopt;
    return NumberRead{kMinutesPerHour / 4, noun + 1};
}

// After "fără": "un sfert", "cinci", "zece minute".
std::optional<NumberRead> minutesTo(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> fifteen = quarter(tokens, at)) return fifteen;
    return minutes(tokens, at);
}

// After "și": the same, or "jumătate".
std::optional<NumberRead> minutesPast(const NumeralTokens& tokens, size_t at) {
    if (tokens[at].word == W::Half) return NumberRead{kMinutesPerHour / 2, at + 1};
    return minutesTo(tokens, at);
}

// "10.09": an hour in digits, a dot and two digits, written together.
bool isDottedTime(const NumeralTokens& tokens, size_t at, size_t dot) {
    const NumeralToken& minute = tokens[dot + 1];
    return dot == at + 1 && tokens[at].kind == TokenKind::Digits && tokens[dot].mark == '.' &&
           !tokens[dot].spaceBefore && minute.kind == TokenKind::Digits && minute.length == 2 &&
           !minute.spaceBefore;
}

// Exactly "douăzeci și nouă" from `at` to `end`.
bool isTensAndUnit(const NumeralTokens& tokens, size_t at, size_t end) {
    return end == at + 3 && tokens[at].word == W::Tens && tokens[at + 1].word == W::And &&
           tokens[at + 2].word == W::Unit;
}

// "ora zece și nouă minute", "10:09", "ora unu:7 minute", "zece fără un sfert", "ora 10" (10:00). "ora"
// itself is not needed: a bare hour is a time.
std::optional<Reading> readTime(const NumeralTokens& tokens, size_t at) {
    const std::optional<NumberRead> hour = NumberPhrase::cardinal(tokens, at);
    if (!hour) return std::nullopt;
    const size_t next = hour->end;
    const NumeralToken& after = tokens[next];
    if (after.mark == ':') {
        if (std::optional<NumberRead> minute = minutes(tokens, next + 1)) {
            return clock(hour->value, minute->value, minute->end);
        }
    }
    if (isDottedTime(tokens, at, next)) return clock(hour->value, tokens[next + 1].value, next + 2);
    if (after.word == W::And) {
        if (std::optional<NumberRead> minute = minutesPast(tokens, next + 1)) {
            return clock(hour->value, minute->value, minute->end);
        }
    }
    if (after.word == W::To) {
        if (std::optional<NumberRead> minute = minutesTo(tokens, next + 1)) {
            return clockBefore(hour->value, minute->value, minute->end);
        }
    }
    // A trailing "minute" makes the last number the minutes: "ora douăzeci și nouă minute" is 20:09, while
    // "zece minute" names minutes without their hour.
    const size_t afterNoun = pastNoun(tokens, next, W::Minute);
    if (afterNoun == next) return clock(hour->value, 0, next);
    if (isTensAndUnit(tokens, at, next)) return clock(tokens[at].value, tokens[at + 2].value, afterNoun);
    return outOfRange(afterNoun);
}

// ---- Date -----------------------------------------------------------------------------------------------

constexpr int64_t kLastYear = 9999;

Reading calendarDate(int64_t day, int64_t month, int64_t year, size_t end) {
    if (!within(day, 1, 31) || !within(month, 1, 12) || !within(year, 1, kLastYear)) return outOfRange(end);
    return Reading{decimal(day) + "/" + decimal(month) + "/" + decimal(year), end};
}

bool isDigits(const NumeralToken& token, size_t mostDigits) {
    return token.kind == TokenKind::Digits && token.length <= mostDigits;
}

// "2.10.1966", "02.10.1966", "2/10/1966", "2-10-1966": one separator, the same twice.
std::optional<Reading> numericDate(const NumeralTokens& tokens, size_t at) {
    const char separator = tokens[at + 1].mark;
    if (separator != '.' && separator != '/' && separator != '-') return std::nullopt;
    if (!isDigits(tokens[at], 2) || !isDigits(tokens[at + 2], 2) || tokens[at + 3].mark != separator ||
        !isDigits(tokens[at + 4], 4)) {
        return std::nullopt;
    }
    return calendarDate(tokens[at].value, tokens[at + 2].value, tokens[at + 4].value, at + 5);
}

// "2 octombrie 1966", "întâi mai 1990", "doi octombrie o mie nouă sute șaizeci și șase".
std::optional<Reading> readDate(const NumeralTokens& tokens, size_t at) {
    if (std::optional<Reading> numeric = numericDate(tokens, at)) return numeric;
    std::optional<NumberRead> day = NumberPhrase::cardinal(tokens, at);
    if (!day && tokens[at].word == W::FirstDay) day = NumberRead{1, at + 1};
    if (!day || tokens[day->end].word != W::Month) return std::nullopt;
    const size_t month = day->end;
    const size_t yearAt = tokens[month + 1].word == W::Year ? month + 2 : month + 1;
    const std::optional<NumberRead> year = NumberPhrase::cardinal(tokens, yearAt);
    if (!year) return std::nullopt;
    return calendarDate(day->value, tokens[month].value, year->value, year->end);
}

// ---- Bani -----------------------------------------------------------------------------------------------

Reading sum(int64_t lei, int64_t bani, size_t end) {
    if (!isCount(lei) || !within(bani, 0, 99)) return outOfRange(end);
    return Reading{decimal(lei) + "," + twoDigits(bani) + " RON", end};
}

// A number, or "un" before "leu", "RON" or "ban".
std::optional<NumberRead> amount(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at)) return number;
    const NumeralWord noun = tokens[at + 1].word;
    if (tokens[at].word == W::ArticleUn && (noun == W::Leu || noun == W::Ban)) return NumberRead{1, at + 1};
    return std::nullopt;
}

// "482,16", "482,16 lei", "482,16 RON": a decimal comma written between the digits.
std::optional<Reading> decimalSum(const NumeralTokens& tokens, size_t at) {
    const std::optional<NumberRead> lei = NumberPhrase::digits(tokens, at);
    if (!lei) return std::nullopt;
    const NumeralToken& comma = tokens[lei->end];
    const NumeralToken& bani = tokens[lei->end + 1];
    if (comma.mark != ',' || comma.spaceBefore || !isDigits(bani, 2) || bani.spaceBefore) return std::nullopt;
    const int64_t cents = bani.length == 1 ? bani.value * 10 : bani.value;  // "482,5" is 482,50
    return sum(lei->value, cents, pastNoun(tokens, lei->end + 2, W::Leu));
}

// "482 de lei și 16 bani", "un leu și un ban", "37 de lei", a bare "37", "cinci bani".
std::optional<Reading> readMoney(const NumeralTokens& tokens, size_t at) {
    if (std::optional<Reading> written = decimalSum(tokens, at)) return written;
    const std::optional<NumberRead> first = amount(tokens, at);
    if (!first) return std::nullopt;
    const size_t afterBani = pastNoun(tokens, first->end, W::Ban);
    if (afterBani != first->end) return sum(0, first->value, afterBani);
    const size_t afterLei = pastNoun(tokens, first->end, W::Leu);
    const bool leiNamed = afterLei != first->end;
    const bool joined = tokens[afterLei].word == W::And;
    if (std::optional<NumberRead> bani = amount(tokens, joined ? afterLei + 1 : afterLei)) {
        const size_t end = pastNoun(tokens, bani->end, W::Ban);
        const bool baniNamed = end != bani->end;
        // One sum: "37 de lei și 16", "5 lei 50 de bani", "37 și 16 bani"; but "37 și 16" is two numbers.
        if ((leiNamed && joined) || (baniNamed && (leiNamed || joined))) {
            return sum(first->value, bani->value, end);
        }
    }
    return sum(first->value, 0, afterLei);
}

// ---- Fractii --------------------------------------------------------------------------------------------

bool isSingularPart(NumeralWord word) { return word == W::Part || word == W::Half || word == W::Quarter; }

bool isPart(NumeralWord word) { return isSingularPart(word) || word == W::Parts; }

Reading fraction(int64_t numerator, int64_t denominator, size_t end) {
    if (!isCount(numerator) || !within(denominator, 1, NumeralTokens::kTooLarge - 1)) return outOfRange(end);
    return Reading{decimal(numerator) + "/" + decimal(denominator), end};
}

// A number, or "o" or "un" before a fraction's name ("o doime", "un sfert").
std::optional<NumberRead> numerator(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at)) return number;
    const NumeralWord article = tokens[at].word;
    if ((article == W::ArticleO || article == W::ArticleUn) && isPart(tokens[at + 1].word)) {
        return NumberRead{1, at + 1};
    }
    return std::nullopt;
}

// "trei noimi", "o doime", "jumătate", "trei sferturi", "3/9", "trei supra nouă", "trei pe nouă".
std::optional<Reading> readFraction(const NumeralTokens& tokens, size_t at) {
    if (isSingularPart(tokens[at].word)) return fraction(1, tokens[at].value, at + 1);
    const std::optional<NumberRead> above = numerator(tokens, at);
    if (!above) return std::nullopt;
    const size_t name = tokens.nounPlace(above->end);
    if (isPart(tokens[name].word)) return fraction(above->value, tokens[name].value, name + 1);
    const NumeralToken& bar = tokens[above->end];
    if (bar.mark != '/' && bar.word != W::Over) return std::nullopt;
    const std::optional<NumberRead> below = NumberPhrase::cardinal(tokens, above->end + 1);
    if (!below) return std::nullopt;
    return fraction(above->value, below->value, below->end);
}

// ---------------------------------------------------------------------------------------------------------

// The single value a text names, read with one category's phrase. A phrase read is skipped whole. A phrase
// that fails where a number starts ends the reading with that number; any other failure looks only a few
// tokens ahead. So the time grows linearly with the text.
template <PhraseReader read>
std::optional<std::string> heardAs(std::string_view text) {
    const NumeralTokens tokens(text);
    std::optional<std::string> value;
    for (size_t at = 0; at < tokens.size();) {
        if (std::optional<Reading> phrase = read(tokens, at)) {
            if (!phrase->written || (value && *value != *phrase->written)) return std::nullopt;
            value = std::move(phrase->written);
            at = phrase->end;
        } else if (NumberPhrase::cardinal(tokens, at)) {
            return std::nullopt;  // a number outside the category's phrase names another value
        } else {
            ++at;
        }
    }
    return value;
}

}  // namespace

std::optional<std::string> NumeralReader::heard(std::string_view category, std::string_view text) {
    const Category* known = Categories::find(category);
    if (known == nullptr) return std::nullopt;
    return known->heard(text);
}

std::optional<std::string> NumeralReader::wholeNumber(std::string_view text) {
    return heardAs<&readWholeNumber>(text);
}
std::optional<std::string> NumeralReader::roman(std::string_view text) { return heardAs<&readRoman>(text); }
std::optional<std::string> NumeralReader::ordinal(std::string_view text) {
    return heardAs<&readOrdinal>(text);
}
std::optional<std::string> NumeralReader::time(std::string_view text) { return heardAs<&readTime>(text); }
std::optional<std::string> NumeralReader::date(std::string_view text) { return heardAs<&readDate>(text); }
std::optional<std::string> NumeralReader::money(std::string_view text) { return heardAs<&readMoney>(text); }
std::optional<std::string> NumeralReader::fraction(std::string_view text) {
    return heardAs<&readFraction>(text);
}

}  // namespace numerale
