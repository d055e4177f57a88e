#include "content/NumeralReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "content/NumberPhrase.h"
#include "content/NumeralTokens.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"

namespace numerale {
namespace {

using W = NumeralWord;

constexpr WordGender kMasculine = WordGender::Masculine;
constexpr WordGender kFeminine = WordGender::Feminine;

// What a text says beside its numbers, read once for the whole of it.
struct TextFacts {
    std::optional<DayPart> dayPart;  // "dimineața", "după-amiaza", "seara", "noaptea"
    bool dayPartsDiffer = false;     // two of them
    bool otherCurrency = false;      // "euro", "dolari", "€", "$"
};

// A category's phrase read from a token: the written form of its value, the token after it, and whether its
// words agree in gender. A phrase whose value lies outside the category's range (hour 25, 120 bani) has no
// written form, yet it still names a value, so the whole text names none that the category can write.
struct Reading {
    std::optional<std::string> written;
    size_t end = 0;
    bool agrees = true;
};

using PhraseReader = std::optional<Reading> (*)(const NumeralTokens&, size_t, const TextFacts&);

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

// A count that may end in one said in either gender, as a clock's are ("ora unu", "ora una", "douăzeci și
// unu de minute"); any other in `gender`.
bool agreesOrEndsInOne(const NumberRead& count, WordGender gender) {
    const bool endsInOne = count.value % 10 == 1 && count.value % 100 != 11;
    return endsInOne ? count.scalesAgree : count.agreesWith(gender);
}

// ---- Numere and Romane ----------------------------------------------------------------------------------

// A count said alone is in the masculine ("doi", "douăzeci și unu").
std::optional<Reading> readWholeNumber(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    const std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at);
    if (!number) return std::nullopt;
    if (!isCount(number->value)) return outOfRange(number->end);
    return Reading{decimal(number->value), number->end, number->agreesWith(kMasculine)};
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

Reading romanReading(int64_t value, size_t end, bool agrees) {
    if (!within(value, RomanianNumberWords::kMinRoman, RomanianNumberWords::kMaxRoman)) {
        return outOfRange(end);
    }
    return Reading{RomanianNumberWords::roman(static_cast<int32_t>(value)), end, agrees};
}

// The number said, or a Roman numeral written.
std::optional<Reading> readRoman(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    if (std::optional<int32_t> written = writtenRoman(tokens, tokens[at])) {
        return romanReading(*written, at + 1, true);
    }
    const std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at);
    if (!number) return std::nullopt;
    return romanReading(number->value, number->end, number->agreesWith(kMasculine));
}

// ---- Ordinale -------------------------------------------------------------------------------------------

// "primul", "prima", a Roman numeral with its ending ("II-lea", "II-a"), or an ordinal in words or digits.
std::optional<OrdinalRead> ordinalAt(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& token = tokens[at];
    if (token.word == W::First) return OrdinalRead{NumberRead{1, at + 1}, token.gender};
    if (std::optional<int32_t> roman = writtenRoman(tokens, token)) {
        const std::optional<NumberPhrase::Ending> ending = NumberPhrase::ordinalEnding(tokens, at + 1);
        if (!ending) return std::nullopt;
        return OrdinalRead{NumberRead{*roman, ending->end}, ending->gender};
    }
    return NumberPhrase::ordinal(tokens, at);
}

std::string ordinalWritten(int64_t value, WordGender gender) {
    const bool feminine = gender == kFeminine;
    if (value == 1) return feminine ? "prima" : "primul";
    return (feminine ? "a " : "al ") + decimal(value) + (feminine ? "-a" : "-lea");
}

// "primul", "întâiul", "al doilea", "al douăzeci și optulea", "al 36.482-lea", "al II-lea", "al miilea";
// "prima", "a doua", "a douăzecea", "a o mia", "a 2-a". The ending gives the gender. The "al" before a
// masculine one is not needed, since a bare cardinal is never an ordinal anyway; a feminine one whose last
// word is also a cardinal's ("doua", "noua", "suta") needs its "a". An article of the other gender ("a
// doilea") does not agree.
std::optional<Reading> readOrdinal(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    const NumeralWord article = tokens[at].word;
    const bool articled = article == W::ArticleAl || article == W::ArticleA;
    const std::optional<OrdinalRead> ordinal = ordinalAt(tokens, articled ? at + 1 : at);
    if (!ordinal || (ordinal->alsoACardinal && !articled)) return std::nullopt;
    const NumberRead& number = ordinal->number;
    if (!within(number.value, 1, NumeralTokens::kTooLarge - 1)) return outOfRange(number.end);
    const bool articleAgrees = !articled || (article == W::ArticleA) == (ordinal->gender == kFeminine);
    return Reading{ordinalWritten(number.value, ordinal->gender), number.end,
                   articleAgrees && number.agreesWith(ordinal->gender)};
}

// ---- Ore ------------------------------------------------------------------------------------------------

constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;
constexpr int64_t kHoursOnADial = 12;

// The hours of the day that a part of it holds: an hour said in one is read on the dial ("zece seara" is
// 22:00, "douăsprezece noaptea" 00:00) or as it is ("ora 22 seara").
bool holds(DayPart part, int64_t hourOfDay) {
    switch (part) {
        case DayPart::Morning:
            return within(hourOfDay, 1, 11);
        case DayPart::Afternoon:
            return within(hourOfDay, 12, 20);
        case DayPart::Evening:
            return within(hourOfDay, 16, 23);
        case DayPart::Night:
            return within(hourOfDay, 21, 23) || within(hourOfDay, 0, 5);
    }
    return false;
}

// The hour of the day that `hour` names in the part of the day the text names, or none: another part than
// the hour's ("ora zece seara" is not 10:00 but 22:00; "ora 22 dimineața" is none), or two parts.
std::optional<int64_t> hourOfDay(int64_t hour, const TextFacts& facts) {
    if (!within(hour, 0, kHoursPerDay - 1)) return std::nullopt;
    if (!facts.dayPart) return hour;
    if (facts.dayPartsDiffer) return std::nullopt;
    const bool onTheDial = within(hour, 1, kHoursOnADial);
    for (const int64_t candidate : {hour % kHoursOnADial, hour % kHoursOnADial + kHoursOnADial}) {
        if ((onTheDial || candidate == hour) && holds(*facts.dayPart, candidate)) return candidate;
    }
    return std::nullopt;
}

Reading clock(int64_t hour, int64_t minute, size_t end, const TextFacts& facts, bool agrees) {
    const std::optional<int64_t> ofTheDay = hourOfDay(hour, facts);
    if (!ofTheDay || !within(minute, 0, kMinutesPerHour - 1)) return outOfRange(end);
    return Reading{twoDigits(*ofTheDay) + ":" + twoDigits(minute), end, agrees};
}

// "ora zece fără un sfert" is 09:45; 0 o'clock goes back to 23.
Reading clockBefore(int64_t hour, int64_t minutesBefore, size_t end, const TextFacts& facts, bool agrees) {
    const std::optional<int64_t> ofTheDay = hourOfDay(hour, facts);
    if (!ofTheDay || !within(minutesBefore, 1, kMinutesPerHour - 1)) return outOfRange(end);
    return clock((*ofTheDay + kHoursPerDay - 1) % kHoursPerDay, kMinutesPerHour - minutesBefore, end, {},
                 agrees);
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

// Two digits of minutes right after an hour in digits at `hour`, as clocks and recognisers write them:
// "10.09", "10h09" (or "10h" alone), "22 05".
std::optional<NumberRead> minutesWrittenAfter(const NumeralTokens& tokens, size_t hour) {
    if (tokens[hour].kind != TokenKind::Digits) return std::nullopt;
    const NumeralToken& next = tokens[hour + 1];
    const auto twoDigitsAt = [&tokens](size_t at, bool spaced) {
        const NumeralToken& digits = tokens[at];
        return digits.kind == TokenKind::Digits && digits.length == 2 && digits.spaceBefore == spaced;
    };
    if (next.word == W::HourMark && !next.spaceBefore) {
        if (twoDigitsAt(hour + 2, false)) return NumberRead{tokens[hour + 2].value, hour + 3};
        return NumberRead{0, hour + 2};
    }
    if (next.mark == '.' && !next.spaceBefore && twoDigitsAt(hour + 2, false)) {
        return NumberRead{tokens[hour + 2].value, hour + 3};
    }
    if (twoDigitsAt(hour + 1, true)) return NumberRead{next.value, pastNoun(tokens, hour + 2, W::Minute)};
    return std::nullopt;
}

// Exactly "douăzeci și nouă" from `at` to `end`.
bool isTensAndUnit(const NumeralTokens& tokens, size_t at, size_t end) {
    return end == at + 3 && tokens[at].word == W::Tens && tokens[at + 1].word == W::And &&
           tokens[at + 2].word == W::Unit;
}

// "ora zece și nouă minute", "10:09", "10h09", "ora 22 05", "ora unu și 7 minute", "zece fără un sfert",
// "ora 10" (10:00), "ora zece seara" (22:00). "ora" itself is not needed: a bare hour is a time. Hours and
// minutes are said in the feminine ("ora două", "două minute"), but for those ending in one.
std::optional<Reading> readTime(const NumeralTokens& tokens, size_t at, const TextFacts& facts) {
    const std::optional<NumberRead> hour = NumberPhrase::cardinal(tokens, at);
    if (!hour) return std::nullopt;
    const size_t next = hour->end;
    const NumeralToken& after = tokens[next];
    const bool hourAgrees = agreesOrEndsInOne(*hour, kFeminine);
    const auto atMinute = [&](const NumberRead& minute) {
        return clock(hour->value, minute.value, minute.end, facts,
                     hourAgrees && agreesOrEndsInOne(minute, kFeminine));
    };
    if (after.mark == ':') {
        if (std::optional<NumberRead> minute = minutes(tokens, next + 1)) return atMinute(*minute);
    }
    if (next == at + 1) {
        if (std::optional<NumberRead> minute = minutesWrittenAfter(tokens, at)) return atMinute(*minute);
    }
    if (after.word == W::And) {
        if (std::optional<NumberRead> minute = minutesPast(tokens, next + 1)) return atMinute(*minute);
    }
    if (after.word == W::To) {
        if (std::optional<NumberRead> minute = minutesTo(tokens, next + 1)) {
            return clockBefore(hour->value, minute->value, minute->end, facts,
                               hourAgrees && agreesOrEndsInOne(*minute, kFeminine));
        }
    }
    // A trailing "minute" makes the last number the minutes: "ora douăzeci și nouă minute" is 20:09, while
    // "zece minute" names minutes without their hour.
    const size_t afterNoun = pastNoun(tokens, next, W::Minute);
    if (afterNoun == next) return clock(hour->value, 0, next, facts, hourAgrees);
    if (isTensAndUnit(tokens, at, next)) {
        return clock(tokens[at].value, tokens[at + 2].value, afterNoun, facts, true);
    }
    return outOfRange(afterNoun);
}

// ---- Date -----------------------------------------------------------------------------------------------

constexpr int64_t kLastYear = 9999;

Reading calendarDate(int64_t day, int64_t month, int64_t year, size_t end, bool agrees) {
    if (!within(day, 1, 31) || !within(month, 1, 12) || !within(year, 1, kLastYear)) return outOfRange(end);
    return Reading{twoDigits(day) + "." + twoDigits(month) + "." + decimal(year), end, agrees};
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
    return calendarDate(tokens[at].value, tokens[at + 2].value, tokens[at + 4].value, at + 5, true);
}

// The day of a date said: a number in the masculine ("doi martie"), "întâi", "întâiul" or "1-ul" for the
// first.
std::optional<NumberRead> dayOfMonth(const NumeralTokens& tokens, size_t at) {
    const NumeralWord first = tokens[at].word;
    if (first == W::FirstDay || first == W::First) return NumberRead{1, at + 1};
    std::optional<NumberRead> day = NumberPhrase::cardinal(tokens, at);
    if (!day || tokens[at].kind != TokenKind::Digits) return day;
    const NumeralToken& after = tokens[day->end];
    if (after.mark == '-' && tokens[day->end + 1].word == W::ArticleUl) {
        day->end += 2;
    } else if (after.word == W::ArticleUl && !after.spaceBefore) {
        day->end += 1;
    }
    return day;
}

// "2 octombrie 1966", "întâi mai 1990", "1 mai, 2024", "doi octombrie o mie nouă sute șaizeci și șase".
std::optional<Reading> readDate(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    if (std::optional<Reading> numeric = numericDate(tokens, at)) return numeric;
    const std::optional<NumberRead> day = dayOfMonth(tokens, at);
    if (!day || tokens[day->end].word != W::Month) return std::nullopt;
    const size_t month = day->end;
    size_t yearAt = tokens[month + 1].mark == ',' ? month + 2 : month + 1;
    if (tokens[yearAt].word == W::Year) ++yearAt;
    const std::optional<NumberRead> year = NumberPhrase::cardinal(tokens, yearAt);
    if (!year) return std::nullopt;
    return calendarDate(day->value, tokens[month].value, year->value, year->end,
                        day->agreesWith(kMasculine) && year->agreesWith(kMasculine));
}

// ---- Bani -----------------------------------------------------------------------------------------------

constexpr int64_t kBaniInALeu = 100;

// Lei and bani are counted in the masculine: "doi lei", "doi bani".
Reading sum(const NumberRead& lei, const NumberRead& bani, size_t end) {
    if (!isCount(lei.value) || !within(bani.value, 0, kBaniInALeu - 1)) return outOfRange(end);
    return Reading{decimal(lei.value) + "," + twoDigits(bani.value) + " lei", end,
                   lei.agreesWith(kMasculine) && bani.agreesWith(kMasculine)};
}

// A number, or "un" before "leu", "RON" or "ban".
std::optional<NumberRead> amount(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at)) return number;
    const NumeralWord noun = tokens[at + 1].word;
    if (tokens[at].word == W::ArticleUn && (noun == W::Leu || noun == W::Ban)) return NumberRead{1, at + 1};
    return std::nullopt;
}

// "482,16", "482,16 lei", "482,16 RON", "5.50 lei": a decimal comma (or point) written between the digits.
std::optional<Reading> decimalSum(const NumeralTokens& tokens, size_t at) {
    const std::optional<NumberRead> lei = NumberPhrase::digits(tokens, at);
    if (!lei) return std::nullopt;
    const NumeralToken& comma = tokens[lei->end];
    const NumeralToken& bani = tokens[lei->end + 1];
    if ((comma.mark != ',' && comma.mark != '.') || comma.spaceBefore || !isDigits(bani, 2) ||
        bani.spaceBefore) {
        return std::nullopt;
    }
    const int64_t cents = bani.length == 1 ? bani.value * 10 : bani.value;  // "482,5" is 482,50
    return sum(*lei, NumberRead{cents}, pastNoun(tokens, lei->end + 2, W::Leu));
}

// "482 de lei și 16 bani", "un leu și un ban", "5 lei 50", "un leu și jumătate", "37 de lei", a bare "37",
// "cinci bani". Another currency anywhere in the text makes every sum in it another quantity.
std::optional<Reading> readMoney(const NumeralTokens& tokens, size_t at, const TextFacts& facts) {
    if (facts.otherCurrency) {
        if (!amount(tokens, at)) return std::nullopt;
        return outOfRange(at + 1);
    }
    if (std::optional<Reading> written = decimalSum(tokens, at)) return written;
    const std::optional<NumberRead> first = amount(tokens, at);
    if (!first) return std::nullopt;
    const size_t afterBani = pastNoun(tokens, first->end, W::Ban);
    if (afterBani != first->end) return sum(NumberRead{0}, *first, afterBani);
    const size_t afterLei = pastNoun(tokens, first->end, W::Leu);
    const bool leiNamed = afterLei != first->end;
    const bool joined = tokens[afterLei].word == W::And;
    const size_t next = joined ? afterLei + 1 : afterLei;
    if (leiNamed && tokens[next].word == W::Half) return sum(*first, NumberRead{kBaniInALeu / 2}, next + 1);
    if (std::optional<NumberRead> bani = amount(tokens, next)) {
        const size_t end = pastNoun(tokens, bani->end, W::Ban);
        const bool baniNamed = end != bani->end;
        const bool moreLei = !baniNamed && pastNoun(tokens, bani->end, W::Leu) != bani->end;
        // One sum: "37 de lei și 16", "5 lei 50", "37 și 16 bani"; but "37 și 16", "37 16 bani" and "2 lei 3
        // lei" are two.
        if (!moreLei && (leiNamed || (baniNamed && joined))) return sum(*first, *bani, end);
    }
    return sum(*first, NumberRead{0}, afterLei);
}

// ---- Fractii --------------------------------------------------------------------------------------------

bool isSingularPart(NumeralWord word) { return word == W::Part || word == W::Half || word == W::Quarter; }

bool isPart(NumeralWord word) { return isSingularPart(word) || word == W::Parts; }

// The numerator is counted in the feminine: "două treimi", "douăsprezece șaisprezecimi".
Reading fraction(const NumberRead& numerator, int64_t denominator, size_t end) {
    if (!isCount(numerator.value) || !within(denominator, 1, NumeralTokens::kTooLarge - 1)) {
        return outOfRange(end);
    }
    return Reading{decimal(numerator.value) + "/" + decimal(denominator), end,
                   numerator.agreesWith(kFeminine)};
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
std::optional<Reading> readFraction(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    if (isSingularPart(tokens[at].word)) return fraction(NumberRead{1}, tokens[at].value, at + 1);
    const std::optional<NumberRead> above = numerator(tokens, at);
    if (!above) return std::nullopt;
    const size_t name = tokens.nounPlace(above->end);
    if (isPart(tokens[name].word)) return fraction(*above, tokens[name].value, name + 1);
    const NumeralToken& bar = tokens[above->end];
    if (bar.mark != '/' && bar.word != W::Over) return std::nullopt;
    const std::optional<NumberRead> below = NumberPhrase::cardinal(tokens, above->end + 1);
    if (!below) return std::nullopt;
    return fraction(*above, below->value, below->end);
}

// ---- Numarare ---------------------------------------------------------------------------------------------

// A counted noun read from a token: which, whether in the plural, and the token after it.
struct NounRead {
    const CountedNoun* noun;
    bool plural;
    size_t end;
};

// Each noun of the list with its forms folded as tokens are.
struct FoldedNoun {
    const CountedNoun* noun;
    std::string singular;
    std::string plural;
};

std::string folded(std::string_view word) {
    const NumeralTokens tokens(word);
    return std::string(tokens.text(tokens[0]));
}

const std::vector<FoldedNoun>& foldedNouns() {
    static const std::vector<FoldedNoun> nouns = [] {
        std::vector<FoldedNoun> all;
        for (const CountedNoun& noun : CountedNouns::all()) {
            all.push_back({&noun, folded(noun.singular), folded(noun.plural)});
        }
        return all;
    }();
    return nouns;
}

std::optional<NounRead> nounAt(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& token = tokens[at];
    if (token.kind != TokenKind::Word) return std::nullopt;
    const std::string_view text = tokens.text(token);
    for (const FoldedNoun& noun : foldedNouns()) {
        if (text == noun.singular || text == noun.plural)
            return NounRead{noun.noun, text == noun.plural, at + 1};
    }
    return std::nullopt;
}

// A count at `at`, or "un" and "o" before the noun they count: "un elev", "o carte".
std::optional<NumberRead> countAt(const NumeralTokens& tokens, size_t at) {
    if (std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at)) return number;
    const NumeralWord article = tokens[at].word;
    if (article == W::ArticleUn || article == W::ArticleO) return NumberRead{1, at + 1};
    return std::nullopt;
}

// Whether a count at `at` agrees with the noun of `gender` it counts, the noun in the plural or not, "de"
// before it or not: one is the digit 1, or "un" or "o" as the gender wants, before the singular; any other
// count is in the gender the noun wants of it, before the plural, with "de" exactly where its last two
// digits want it ("douăzeci și una de cărți", "o sută unu elevi").
bool countAgrees(const NumeralTokens& tokens, size_t at, const NumberRead& count, NounGender gender,
                 bool plural, bool de) {
    if (count.value == 1) {
        const NumeralWord article = gender == NounGender::Feminine ? W::ArticleO : W::ArticleUn;
        return !plural && !de && (tokens[at].kind == TokenKind::Digits || tokens[at].word == article);
    }
    const auto value = static_cast<int32_t>(count.value);
    const bool feminine = CountedNouns::numeralGender(gender, value) == Gender::Feminine;
    return plural && de == RomanianNumberWords::takesDe(value) &&
           count.agreesWith(feminine ? kFeminine : kMasculine);
}

bool isCountOfWords(int64_t value) { return within(value, 0, RomanianNumberWords::kMaxCardinal); }

// "douăzeci și una de cărți", "21 de cărți", "un elev", "o carte", "1 carte": a count and a noun of the list.
std::optional<Reading> readCounting(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    const std::optional<NumberRead> count = countAt(tokens, at);
    if (!count) return std::nullopt;
    const size_t place = tokens.nounPlace(count->end);
    const std::optional<NounRead> noun = nounAt(tokens, place);
    if (!noun) return std::nullopt;
    if (!isCountOfWords(count->value) || count->value == 0) return outOfRange(noun->end);
    const CountOf counted{static_cast<int32_t>(count->value), noun->noun};
    return Reading{CountedNouns::written(counted), noun->end,
                   countAgrees(tokens, at, *count, noun->noun->gender, noun->plural, place != count->end)};
}

// ---- Telefon --------------------------------------------------------------------------------------------

constexpr size_t kMostPhoneDigits = 15;

// The digits that a number at `at` says: a run of digits as written ("0722"), or words ("zero", "șapte
// sute douăzeci și doi"); the token after it.
std::optional<std::pair<std::string, size_t>> phoneDigitsAt(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& token = tokens[at];
    if (token.kind == TokenKind::Digits) return std::pair{std::string(tokens.text(token)), at + 1};
    const std::optional<NumberRead> number = NumberPhrase::cardinal(tokens, at);
    if (!number || !isCount(number->value)) return std::nullopt;
    return std::pair{decimal(number->value), number->end};
}

bool partsPhoneGroups(char mark) { return mark == ',' || mark == '.' || mark == '-' || mark == '/'; }

// "0722 123 456", "0722123456", "07 22 12 34 56", "zero șapte sute douăzeci și doi, o sută douăzeci și
// trei, patru sute cincizeci și șase", "zero șapte doi doi ...": the digits of the numbers in a row, in any
// grouping, parted by spaces or by commas, dots, dashes and slashes, written as the items write them.
std::optional<Reading> readPhone(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    std::string digits;
    size_t end = at;
    while (std::optional<std::pair<std::string, size_t>> part = phoneDigitsAt(tokens, end)) {
        digits += part->first;
        end = part->second;
        if (digits.size() > kMostPhoneDigits) return outOfRange(end);
        if (partsPhoneGroups(tokens[end].mark) && phoneDigitsAt(tokens, end + 1)) ++end;
    }
    if (digits.empty()) return std::nullopt;
    return Reading{ItemBuilders::phoneItem(digits).written, end, true};
}

// ---- Zecimale -------------------------------------------------------------------------------------------

// The digits after a decimal comma: written ("05"), or said as a whole number after a "zero" for each leading
// zero ("zero cinci", "șaptezeci și cinci"); the token after them.
std::optional<std::pair<std::string, size_t>> fractionDigitsAt(const NumeralTokens& tokens, size_t at) {
    if (tokens[at].kind == TokenKind::Digits) return std::pair{std::string(tokens.text(tokens[at])), at + 1};
    std::string digits;
    size_t end = at;
    for (; tokens[end].word == W::Zero; ++end) digits += '0';
    if (tokens[end].kind != TokenKind::Digits) {
        if (const std::optional<NumberRead> rest = NumberPhrase::cardinal(tokens, end);
            rest && isCount(rest->value)) {
            digits += decimal(rest->value);
            end = rest->end;
        }
    }
    if (digits.empty()) return std::nullopt;
    return std::pair{std::move(digits), end};
}

// The sign before a number at `at`: "minus", or a dash right before its digits; the token after it.
size_t pastSign(const NumeralTokens& tokens, size_t at, bool& negative) {
    const NumeralToken& sign = tokens[at];
    const NumeralToken& next = tokens[at + 1];
    negative =
        sign.word == W::Minus || (sign.mark == '-' && next.kind == TokenKind::Digits && !next.spaceBefore);
    return negative ? at + 1 : at;
}

bool isDegreeNoun(std::string_view text) { return text == "grad" || text == "grade"; }

// "3,5", "3.5", "trei virgulă cinci", "zero virgulă zero cinci"; "25 %", "douăzeci și cinci la sută", "2,5
// %"; "−5 °C", "minus cinci grade", "un grad", "douăzeci și unu de grade". The whole part is said in the
// masculine ("doi virgulă cinci", "doi la sută"), and degrees are counted as a neuter noun is.
std::optional<Reading> readDecimal(const NumeralTokens& tokens, size_t at, const TextFacts&) {
    DecimalNumber number;
    const size_t start = pastSign(tokens, at, number.negative);
    const std::optional<NumberRead> whole = countAt(tokens, start);
    if (!whole) return std::nullopt;
    size_t end = whole->end;
    const NumeralToken& comma = tokens[end];
    const bool writtenComma = (comma.mark == ',' || comma.mark == '.') && !comma.spaceBefore &&
                              tokens[end + 1].kind == TokenKind::Digits && !tokens[end + 1].spaceBefore;
    if (writtenComma || comma.word == W::Comma) {
        const std::optional<std::pair<std::string, size_t>> fraction = fractionDigitsAt(tokens, end + 1);
        if (!fraction) return std::nullopt;
        number.fraction = fraction->first;
        end = fraction->second;
    }
    bool agrees = whole->agreesWith(kMasculine);
    const size_t place = tokens.nounPlace(end);
    if (tokens[end].mark == '%') {
        number.unit = DecimalUnit::Percent;
        ++end;
    } else if (tokens.text(tokens[end]) == "la" && tokens[end + 1].word == W::Hundred) {
        number.unit = DecimalUnit::Percent;
        end += 2;
    } else if (isDegreeNoun(tokens.text(tokens[place]))) {
        number.unit = DecimalUnit::Degrees;
        if (number.fraction.empty()) {
            agrees = countAgrees(tokens, start, *whole, NounGender::Neuter,
                                 tokens.text(tokens[place]) == "grade", place != end);
        }
        end = place + 1;
    } else if (tokens.text(tokens[end]) == "c") {
        number.unit = DecimalUnit::Degrees;  // "°C", whose sign parts words
        ++end;
    }
    // "un" and "o" count only degrees.
    const bool article =
        whole->end == start + 1 && (tokens[start].word == W::ArticleUn || tokens[start].word == W::ArticleO);
    if (article && (number.unit != DecimalUnit::Degrees || !number.fraction.empty())) return std::nullopt;
    if (!isCountOfWords(whole->value) || number.fraction.size() > kMostPhoneDigits) return outOfRange(end);
    number.whole = static_cast<int32_t>(whole->value);
    return Reading{ItemBuilders::decimalItem(number).written, end, agrees};
}

// ---------------------------------------------------------------------------------------------------------

TextFacts factsOf(const NumeralTokens& tokens) {
    TextFacts facts;
    for (size_t at = 0; at < tokens.size(); ++at) {
        const NumeralToken& token = tokens[at];
        if (token.word == W::OtherCurrency || token.mark == '$') facts.otherCurrency = true;
        std::optional<DayPart> part;
        if (token.word == W::DayPart) {
            part = static_cast<DayPart>(token.value);
        } else if (token.word == W::After) {
            const size_t next = tokens[at + 1].mark == '-' ? at + 2 : at + 1;
            if (tokens[next].word == W::Midday) part = DayPart::Afternoon;
        }
        if (!part) continue;
        facts.dayPartsDiffer = facts.dayPartsDiffer || (facts.dayPart && *facts.dayPart != *part);
        facts.dayPart = part;
    }
    return facts;
}

// Whether the token at `at`, which no phrase took, makes the number next to it another quantity: a sign or
// "minus" before it ("-5", "minus cinci"), a decimal comma or point after it ("5,5", "5.5", "virgulă
// cinci"), or a half ("cinci și jumătate").
bool namesAnotherQuantity(const NumeralTokens& tokens, size_t at) {
    const NumeralToken& token = tokens[at];
    const NumeralToken& next = tokens[at + 1];
    if (token.word == W::Minus || token.word == W::Comma)
        return NumberPhrase::cardinal(tokens, at + 1).has_value();
    const bool digitsJoined = next.kind == TokenKind::Digits && !next.spaceBefore;
    if (token.mark == '-') return token.spaceBefore && digitsJoined;
    if (token.mark == ',' || token.mark == '.') {
        return !token.spaceBefore && at > 0 && tokens[at - 1].kind == TokenKind::Digits && digitsJoined;
    }
    return token.word == W::And && next.word == W::Half;
}

// The single value a text names, read with one category's phrase. A phrase read is skipped whole. A phrase
// that fails where a number starts ends the reading with that number; any other failure looks only a few
// tokens ahead. So the time grows linearly with the text.
template <PhraseReader read>
std::optional<NumeralHeard> heardAs(std::string_view text) {
    const NumeralTokens tokens(text);
    const TextFacts facts = factsOf(tokens);
    std::optional<NumeralHeard> value;
    for (size_t at = 0; at < tokens.size();) {
        if (std::optional<Reading> phrase = read(tokens, at, facts)) {
            if (!phrase->written || (value && value->written != *phrase->written)) return std::nullopt;
            if (value) {
                value->agrees = value->agrees && phrase->agrees;
            } else {
                value = NumeralHeard{std::move(*phrase->written), phrase->agrees};
            }
            at = phrase->end;
        } else if (namesAnotherQuantity(tokens, at) || NumberPhrase::cardinal(tokens, at)) {
            return std::nullopt;  // a number outside the category's phrase names another value
        } else {
            ++at;
        }
    }
    return value;
}

}  // namespace

std::optional<NumeralHeard> NumeralReader::wholeNumber(std::string_view text) {
    return heardAs<&readWholeNumber>(text);
}
std::optional<NumeralHeard> NumeralReader::roman(std::string_view text) { return heardAs<&readRoman>(text); }
std::optional<NumeralHeard> NumeralReader::ordinal(std::string_view text) {
    return heardAs<&readOrdinal>(text);
}
std::optional<NumeralHeard> NumeralReader::time(std::string_view text) { return heardAs<&readTime>(text); }
std::optional<NumeralHeard> NumeralReader::date(std::string_view text) { return heardAs<&readDate>(text); }
std::optional<NumeralHeard> NumeralReader::money(std::string_view text) { return heardAs<&readMoney>(text); }
std::optional<NumeralHeard> NumeralReader::fraction(std::string_view text) {
    return heardAs<&readFraction>(text);
}
std::optional<NumeralHeard> NumeralReader::counting(std::string_view text) {
    return heardAs<&readCounting>(text);
}
std::optional<NumeralHeard> NumeralReader::phone(std::string_view text) { return heardAs<&readPhone>(text); }
std::optional<NumeralHeard> NumeralReader::decimal(std::string_view text) {
    return heardAs<&readDecimal>(text);
}

}  // namespace numerale
