#include "content/Categories.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "content/NumeralReader.h"

namespace numerale {
namespace {

int32_t draw(RandomSource& random, Range range) { return random.range(range.lowest, range.highest + 1); }

bool coinFlip(RandomSource& random) { return random.range(0, 2) == 1; }

int32_t digitCount(int32_t n) {
    int32_t digits = 1;
    for (; n >= 10; n /= 10) ++digits;
    return digits;
}

int32_t powerOfTen(int32_t exponent) {
    int32_t power = 1;
    for (int32_t i = 0; i < exponent; ++i) power *= 10;
    return power;
}

bool isPowerOfTen(int32_t n) { return n == powerOfTen(digitCount(n) - 1); }

// The number of digits first, each as likely as another, then a value of that many digits: drawn from the
// whole range, "o mie" or "două mii" would come once in thousands of items. A range that ends at a power of
// ten draws it with the values a digit shorter: 1 to 10 is one length, and "un milion" comes as often as
// any value of six digits, not as often as all of them.
int32_t drawByLength(RandomSource& random, Range range) {
    const bool roundTop = range.highest > range.lowest && range.highest > 1 && isPowerOfTen(range.highest);
    const int32_t top = roundTop ? range.highest - 1 : range.highest;
    const int32_t shortest = digitCount(range.lowest);
    const int32_t longest = digitCount(top);
    if (shortest == longest) return draw(random, range);
    const int32_t length = draw(random, {shortest, longest});
    const int32_t lowest = length == 1 ? 0 : powerOfTen(length - 1);
    const int32_t highest = length == longest ? range.highest : powerOfTen(length) - 1;
    return draw(random, {std::max(range.lowest, lowest), std::min(range.highest, highest)});
}

// ---- Builders: each draws its values in a fixed order, so that a seed gives the same items ----------------

ExerciseItem wholeNumber(RandomSource& random, Range range, Difficulty difficulty) {
    return ItemBuilders::wholeNumberItem(drawByLength(random, range), difficulty);
}

ExerciseItem roman(RandomSource& random, Range range, Difficulty) {
    return ItemBuilders::romanItem(draw(random, range));
}

// The value, then the gender.
ExerciseItem ordinal(RandomSource& random, Range range, Difficulty) {
    const int32_t n = draw(random, range);
    return ItemBuilders::ordinalItem(n, coinFlip(random) ? Gender::Feminine : Gender::Masculine);
}

// The minutes a clock time is drawn in: quarters at Easy, five at Medium, one at Hard.
int32_t minuteStep(Difficulty difficulty) {
    if (difficulty == Difficulty::Easy) return 15;
    return difficulty == Difficulty::Medium ? 5 : 1;
}

// The hour, the minute, then, where the time has a colloquial saying, which way it is said.
ExerciseItem hour(RandomSource& random, Range range, Difficulty difficulty) {
    const int32_t hour = draw(random, range);
    const int32_t step = minuteStep(difficulty);
    const int32_t minute = draw(random, {0, 60 / step - 1}) * step;
    const bool colloquial = ItemBuilders::hasColloquialSaying(hour, minute) && coinFlip(random);
    return ItemBuilders::hourItem(hour, minute, colloquial ? ClockSaying::Colloquial : ClockSaying::Formal);
}

// The year, the month, then a day that every month has.
ExerciseItem date(RandomSource& random, Range range, Difficulty) {
    const int32_t year = draw(random, range);
    const int32_t month = draw(random, {1, 12});
    return ItemBuilders::dateItem(draw(random, {1, 28}), month, year);
}

// The lei, then the bani: none at Easy, never 0 at Hard.
ExerciseItem money(RandomSource& random, Range range, Difficulty difficulty) {
    const int32_t lei = draw(random, range);
    if (difficulty == Difficulty::Easy) return ItemBuilders::moneyItem(lei, 0);
    const Range bani = difficulty == Difficulty::Medium ? Range{0, 99} : Range{1, 99};
    return ItemBuilders::moneyItem(lei, draw(random, bani));
}

// The denominator's place in the table of fractions, then, at Hard only, any proper numerator.
ExerciseItem fraction(RandomSource& random, Range range, Difficulty difficulty) {
    const int32_t index = draw(random, range);
    const int32_t numerator =
        difficulty == Difficulty::Hard ? draw(random, {1, ItemBuilders::fractionDenominator(index) - 1}) : 1;
    return ItemBuilders::fractionItem(index, numerator);
}

// The count, then the noun.
ExerciseItem counting(RandomSource& random, Range range, Difficulty) {
    const int32_t count = drawByLength(random, range);
    const std::vector<CountedNoun>& nouns = CountedNouns::all();
    const int32_t noun = draw(random, {0, static_cast<int32_t>(nouns.size()) - 1});
    return ItemBuilders::countedItem({count, &nouns[static_cast<size_t>(noun)]});
}

std::string drawDigits(RandomSource& random, size_t count) {
    std::string digits;
    for (size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + draw(random, {0, 9}));
    return digits;
}

constexpr size_t kPhoneDigits = 10;

// Whether a mobile number (0) or a Bucharest one (1), then its digits; of them Easy asks the last group,
// Medium the last six digits, Hard the whole number.
ExerciseItem phone(RandomSource& random, Range range, Difficulty difficulty) {
    const bool bucharest = draw(random, range) == 1;
    // Mobile numbers go from 072 to 079.
    std::string digits =
        bucharest ? "021" : "07" + std::string(1, static_cast<char>('0' + draw(random, {2, 9})));
    digits += drawDigits(random, kPhoneDigits - digits.size());
    const size_t lastGroup = bucharest ? 4 : 3;
    const size_t asked = difficulty == Difficulty::Easy     ? lastGroup
                         : difficulty == Difficulty::Medium ? 6
                                                            : kPhoneDigits;
    return ItemBuilders::phoneItem(std::string_view(digits).substr(kPhoneDigits - asked));
}

// A whole part of `length` digits, from `lowestOfOne` when it has one digit.
int32_t drawWhole(RandomSource& random, int32_t length, int32_t lowestOfOne) {
    if (length == 1) return draw(random, {lowestOfOne, 9});
    return draw(random, {powerOfTen(length - 1), powerOfTen(length) - 1});
}

// What kind of number (a decimal one, a percentage, a temperature), then how many digits within `range`,
// then the digits. A decimal number has a digit after its comma at least, a percentage one digit or two
// before it, a temperature no comma, and one digit or two, either side of zero. The last digit after a
// comma is never a zero.
ExerciseItem decimalOrPercent(RandomSource& random, Range range, Difficulty) {
    const int32_t kind = draw(random, {0, 2});
    const int32_t length = draw(random, range);
    DecimalNumber number;
    if (kind == 2) {
        number.unit = DecimalUnit::Degrees;
        number.whole = length == 1 ? draw(random, {0, 9}) : draw(random, {10, 39});
        number.negative = number.whole != 0 && coinFlip(random);
        return ItemBuilders::decimalItem(number);
    }
    number.unit = kind == 1 ? DecimalUnit::Percent : DecimalUnit::None;
    // A percentage has one digit or two before its comma.
    const int32_t wholeLength = kind == 0     ? draw(random, {1, std::max(1, length - 1)})
                                : length <= 2 ? length
                                              : draw(random, {1, 2});
    const int32_t fractionLength = kind == 0 ? std::max(1, length - wholeLength) : length - wholeLength;
    number.whole = drawWhole(random, wholeLength, kind == 1 ? 1 : 0);
    for (int32_t i = 0; i < fractionLength; ++i) {
        number.fraction += static_cast<char>('0' + draw(random, {i + 1 == fractionLength ? 1 : 0, 9}));
    }
    return ItemBuilders::decimalItem(number);
}

// ---- Distractors near an item ----------------------------------------------------------------------------

// `digits` with one of them from `from` on changed, a first digit that is not a zero never to a zero.
std::string withADigitChanged(RandomSource& random, std::string digits, size_t from) {
    const auto at = static_cast<size_t>(
        draw(random, {static_cast<int32_t>(from), static_cast<int32_t>(digits.size()) - 1}));
    const int32_t lowest = at == 0 && digits.size() > 1 && digits.front() != '0' ? 1 : 0;
    const int32_t was = digits[at] - '0';
    // One of the digits from `lowest` to 9 other than the one that was.
    int32_t now = draw(random, {lowest, 8});
    if (now >= was) ++now;
    digits[at] = static_cast<char>('0' + now);
    return digits;
}

// The item of `counted` with the "de" where it must not be, or without it where it must be.
ExerciseItem withTheDeWrong(const CountOf& counted) {
    ExerciseItem wrong = ItemBuilders::countedItem(counted);
    const std::string plural(counted.noun->plural);
    for (std::string* text : {&wrong.written, &wrong.words, &wrong.spoken}) {
        const size_t de = text->rfind(" de " + plural);
        if (de != std::string::npos) {
            text->erase(de, 3);
        } else {
            text->insert(text->size() - plural.size(), "de ");
        }
    }
    return wrong;
}

// The same noun counted by a number a digit away from the item's, its first digit kept, so that the first
// digit heard does not tell the answer; one time in four with the "de" wrong, of the item's count or of a
// near one alike, so that a count shown twice does not tell it either.
std::optional<ExerciseItem> nearCount(RandomSource& random, const ExerciseItem& item) {
    const std::optional<CountOf> counted = CountedNouns::ofWritten(item.written);
    if (!counted) return std::nullopt;
    const bool deWrong = draw(random, {0, 3}) == 0;
    CountOf near = *counted;
    if (!deWrong || coinFlip(random)) {
        const std::string digits = std::to_string(counted->count);
        near.count = std::stoi(withADigitChanged(random, digits, digits.size() > 1 ? 1 : 0));
    }
    if (near.count < 1 || near.count > RomanianNumberWords::kMaxCardinal) return std::nullopt;
    return deWrong && near.count > 1 ? withTheDeWrong(near) : ItemBuilders::countedItem(near);
}

// The digits of `text`, which holds digits parted by spaces, dots or dashes only; none for any other text.
std::optional<std::string> groupedDigits(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c != ' ' && c != '.' && c != '-') {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    return digits;
}

// The same phone number with a digit changed past its prefix ("07", "021").
std::optional<ExerciseItem> nearPhone(RandomSource& random, const ExerciseItem& item) {
    const std::optional<std::string> digits = groupedDigits(item.written);
    if (!digits) return std::nullopt;
    const size_t prefix = digits->size() == kPhoneDigits ? 3 : 0;
    return ItemBuilders::phoneItem(withADigitChanged(random, *digits, prefix));
}

// ---- What the writing activity accepts beside the written form -----------------------------------------

// A time without the hour's leading zero: "9:05" for "09:05".
bool timeWithoutLeadingZero(std::string_view typed, std::string_view written) {
    return written.size() == typed.size() + 1 && written.substr(1) == typed && written.front() == '0';
}

// A day or a month of one digit or two, as a date writes it: "6" and "06" give "06"; empty for anything else.
std::string twoDigitPart(std::string_view part) {
    if (part.size() == 1) return std::string{'0', part.front()};
    return part.size() == 2 ? std::string(part) : std::string();
}

// A date typed with dots or slashes (the same twice), its day and month with or without a zero before a
// single digit: "15.6.1984" and "15/6/1984" for "15.06.1984".
bool dateOfAnotherWriting(std::string_view typed, std::string_view written) {
    for (const char separator : {'.', '/'}) {
        const size_t first = typed.find(separator);
        const size_t second = first == std::string_view::npos ? first : typed.find(separator, first + 1);
        if (second == std::string_view::npos || typed.find(separator, second + 1) != std::string_view::npos) {
            continue;
        }
        std::string date = twoDigitPart(typed.substr(0, first));
        const std::string month = twoDigitPart(typed.substr(first + 1, second - first - 1));
        if (date.empty() || month.empty()) continue;
        date.append(".").append(month).append(".").append(typed.substr(second + 1));
        if (date == written) return true;
    }
    return false;
}

// A sum with "RON" or no unit in place of "lei", and a whole sum without its ",00": "74,00 RON", "74,00",
// "74 lei", "74 RON" and "74" for "74,00 lei", "1 leu" for "1,00 lei".
bool sumOfAnotherWriting(std::string_view typed, std::string_view written) {
    constexpr std::string_view kUnit = " lei";
    constexpr std::string_view kNoBani = ",00";
    if (!written.ends_with(kUnit)) return false;
    const std::string_view sum = written.substr(0, written.size() - kUnit.size());
    const size_t space = typed.find(' ');
    const std::string_view amount = typed.substr(0, space);
    const bool unitless = space == std::string_view::npos;
    const std::string_view unit = unitless ? "" : typed.substr(space + 1);
    if (amount.empty()) return false;
    const bool whole = sum.ends_with(kNoBani) && amount == sum.substr(0, sum.size() - kNoBani.size());
    if (unit == "leu") return whole && amount == "1";
    return (unitless || unit == "lei" || unit == "RON") && (amount == sum || whole);
}

// A phone number with its digits in any grouping, or none: "0722123456", "07 22 12 34 56" for "0722 123 456".
bool phoneOfAnotherGrouping(std::string_view typed, std::string_view written) {
    const std::optional<std::string> digits = groupedDigits(typed);
    return digits && digits == groupedDigits(written);
}

// A measure as it is compared: no spaces, a hyphen for the minus sign, and a point for the decimal comma
// when `pointForComma`.
std::string comparedMeasure(std::string_view text, bool pointForComma) {
    std::string compared;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(ItemBuilders::kMinusSign)) {
            compared += '-';
            at += ItemBuilders::kMinusSign.size() - 1;
        } else if (text[at] == ',' && pointForComma) {
            compared += '.';
        } else if (text[at] != ' ') {
            compared += text[at];
        }
    }
    return compared;
}

// A decimal, a percentage or a temperature typed with a hyphen for its minus sign, without the space before
// "%" or "°C", or with a decimal point: "-5°C" for "−5 °C", "25%" for "25 %", "3.5" for "3,5".
bool measureOfAnotherWriting(std::string_view typed, std::string_view written) {
    return comparedMeasure(typed, false) == comparedMeasure(written, false) ||
           comparedMeasure(typed, true) == comparedMeasure(written, true);
}

std::string_view remarkOnThePoint(std::string_view typed, std::string_view written) {
    const bool point =
        typed.find('.') != std::string_view::npos && written.find(',') != std::string_view::npos;
    return point ? "writing.commaNotPoint" : std::string_view();
}

// The count, which the learner types before its noun.
std::string_view countOf(std::string_view written) { return written.substr(0, written.find(' ')); }

// ---- The forms that earlier versions wrote, which a learner's history may hold ---------------------------

// A whole number of `mostDigits` digits at most, the whole of `text`.
std::optional<int32_t> digitsOnly(std::string_view text, size_t mostDigits) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.size() > mostDigits || text.front() == '-' || error != std::errc() ||
        stop != end) {
        return std::nullopt;
    }
    return value;
}

// Sums were written "37,00 RON".
std::optional<ExerciseItem> sumWrittenInRon(std::string_view written) {
    constexpr size_t kBaniAndUnit = std::string_view(",00 RON").size();
    const size_t comma = written.find(',');
    if (comma == std::string_view::npos || !written.ends_with(" RON") ||
        written.size() != comma + kBaniAndUnit) {
        return std::nullopt;
    }
    const std::optional<int32_t> lei = digitsOnly(written.substr(0, comma), 7);
    const std::optional<int32_t> bani = digitsOnly(written.substr(comma + 1, 2), 2);
    if (!lei || !bani) return std::nullopt;
    return ItemBuilders::moneyItem(*lei, *bani);
}

// Dates were written "5/3/1999", and their words had the day and the year in digits.
std::optional<ExerciseItem> dateWrittenWithSlashes(std::string_view written) {
    const size_t first = written.find('/');
    const size_t second = first == std::string_view::npos ? first : written.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::optional<int32_t> day = digitsOnly(written.substr(0, first), 2);
    const std::optional<int32_t> month = digitsOnly(written.substr(first + 1, second - first - 1), 2);
    const std::optional<int32_t> year = digitsOnly(written.substr(second + 1), 4);
    if (!day || !month || !year || *day < 1 || *day > 31 || *month < 1 || *month > 12 || *year < 1) {
        return std::nullopt;
    }
    return ItemBuilders::dateItem(*day, *month, *year);
}

// ---- Distractors near a measure, of its written form ---------------------------------------------------

// The number of a measure written as its items are ("12,05", "25 %", "−5 °C"), or none for other text.
std::optional<DecimalNumber> measureOfWritten(std::string_view written) {
    DecimalNumber number;
    number.negative = written.starts_with(ItemBuilders::kMinusSign);
    if (number.negative) written.remove_prefix(ItemBuilders::kMinusSign.size());
    for (const auto& [suffix, unit] : {std::pair{std::string_view(" %"), DecimalUnit::Percent},
                                       std::pair{std::string_view(" °C"), DecimalUnit::Degrees}}) {
        if (written.ends_with(suffix)) {
            written.remove_suffix(suffix.size());
            number.unit = unit;
        }
    }
    const size_t comma = written.find(',');
    const std::optional<int32_t> whole = digitsOnly(written.substr(0, comma), 7);
    if (!whole) return std::nullopt;
    number.whole = *whole;
    if (comma != std::string_view::npos) number.fraction = written.substr(comma + 1);
    return number;
}

// The same measure with a digit changed, its first kept when it has more than one; none when that would
// write it otherwise than an item does ("−0 °C", "3,50").
std::optional<ExerciseItem> nearMeasure(RandomSource& random, const ExerciseItem& item) {
    std::optional<DecimalNumber> number = measureOfWritten(item.written);
    if (!number) return std::nullopt;
    const std::string whole = std::to_string(number->whole);
    const std::string digits = withADigitChanged(random, whole + number->fraction,
                                                 whole.size() + number->fraction.size() > 1 ? 1 : 0);
    number->whole = std::stoi(digits.substr(0, whole.size()));
    number->fraction = digits.substr(whole.size());
    if ((number->negative && number->whole == 0) || number->fraction.ends_with('0')) return std::nullopt;
    return ItemBuilders::decimalItem(*number);
}

// ---------------------------------------------------------------------------------------------------------

constexpr std::array<Range, 3> atEveryDifficulty(Range range) { return {range, range, range}; }

// What the writing activity takes for each category's items, by example.

// Digits, in groups of three or not; no leading zero.
constexpr TypedAnswer kWholeNumberAnswers[] = {
    {"7", "7", true},
    {"7", "07", false},
    {"7", "", false},
    {"9748443", "9\u00A0748\u00A0443", true},
    {"9748443", "9 748 443", true},
    {"9748443", "9.748.443", true},
    {"9748443", "97 48 443", false},
    {"9748443", "9 7484 43", false},
};
// In capitals only.
constexpr TypedAnswer kRomanAnswers[] = {{"IX", "IX", true}, {"IX", "ix", false}};
// With its digits grouped or not.
constexpr TypedAnswer kOrdinalAnswers[] = {{"al 36482-lea", "al 36 482-lea", true}};
// With a colon, the hour's leading zero or not.
constexpr TypedAnswer kTimeAnswers[] = {
    {"07:05", "07:05", true},   {"07:05", "7:05", true},  {"07:05", "7:5", false},
    {"07:05", "007:05", false}, {"17:05", "7:05", false}, {"10:09", "10.09", false},
};
// With dots or slashes, with or without the zero of a one-digit day or month.
constexpr TypedAnswer kDateAnswers[] = {
    {"15.06.1984", "15.06.1984", true}, {"15.06.1984", "15.6.1984", true},
    {"15.06.1984", "15/6/1984", true},  {"15.06.1984", "15/06/1984", true},
    {"05.03.1999", "5.3.1999", true},   {"05.03.1999", "5/03/1999", true},
    {"05.03.1999", "5/3.1999", false},  {"05.03.1999", "5.3.99", false},
    {"05.03.1999", "5-3-1999", false},  {"05.03.1999", "005.3.1999", false},
    {"05.03.1999", "5.3.1999.", false}, {"05.03.1999", "5.31999", false},
    {"05.03.1999", "3.5.1999", false},
};
// A sum in lei, "RON" or no unit; a whole one without its ",00"; no other unit.
constexpr TypedAnswer kMoneyAnswers[] = {
    {"74,00 lei", "74,00 lei", true},      {"74,00 lei", "74,00 RON", true}, {"74,00 lei", "74 lei", true},
    {"74,00 lei", "74,00", true},          {"74,00 lei", "74", true},        {"74,00 lei", "74 RON", true},
    {"74,00 lei", "74 euro", false},       {"74,00 lei", "74 leu", false},   {"74,00 lei", "74,0 lei", false},
    {"74,00 lei", "74,00 lei lei", false}, {"1,00 lei", "1 leu", true},      {"12,05 lei", "12,05 RON", true},
    {"12,05 lei", "12,05", true},          {"12,05 lei", "12", false},       {"12,05 lei", "12 lei", false},
};
// As written, with a slash.
constexpr TypedAnswer kFractionAnswers[] = {{"1/2", "1/2", true}, {"1/2", "01/2", false}};

// A count is typed without its noun, which stands beside the box.
constexpr TypedAnswer kCountingAnswers[] = {
    {"21 de cărți", "21", true},
    {"21 de cărți", "21 de cărți", false},
    {"21 de cărți", "12", false},
    {"1000000 de elevi", "1 000 000", true},
};

// The same digits in any grouping, but no digit more or less.
constexpr TypedAnswer kPhoneAnswers[] = {
    {"0722 123 456", "0722 123 456", true},   {"0722 123 456", "0722123456", true},
    {"0722 123 456", "07 22 12 34 56", true}, {"0722 123 456", "072212345", false},
    {"0722 123 456", "07221234567", false},   {"0722 123 456", "0722 123 45x", false},
};

// The comma, or the point; a hyphen for the minus sign; a unit with or without its space.
constexpr TypedAnswer kDecimalAnswers[] = {
    {"3,5", "3,5", true},          {"3,5", "3.5", true},          {"3,5", "35", false},
    {"3,5", "3,50", false},        {"25 %", "25%", true},         {"25 %", "25", false},
    {"2,5 %", "2.5 %", true},      {"\u22125 °C", "-5 °C", true}, {"\u22125 °C", "-5°C", true},
    {"\u22125 °C", "5 °C", false}, {"\u22125 °C", "-5", false},   {"21 °C", "21 %", false},
};

constexpr std::array<Category, Categories::kCount> kCategories = {{
    {.key = CategoryKeys::numere,
     .ranges = {{{0, 19}, {20, 99}, {100, 9'999'999}}},
     .build = &wholeNumber,
     .typedAnswers = kWholeNumberAnswers,
     .heard = &NumeralReader::wholeNumber},
    {.key = CategoryKeys::romane,
     .ranges = {{{1, 9}, {10, 99}, {1000, 3999}}},
     .build = &roman,
     .keyGroups = {.romanLayout = true},
     .typedAnswers = kRomanAnswers,
     .titleSuffix = ", cu cifre romane",
     .heard = &NumeralReader::roman},
    {.key = CategoryKeys::ordinale,
     .ranges = {{{1, 9}, {10, 99}, {1000, 99'999}}},
     .build = &ordinal,
     .writable = false,
     .typedAnswers = kOrdinalAnswers,
     .heard = &NumeralReader::ordinal},
    {.key = CategoryKeys::ore,
     .ranges = atEveryDifficulty({0, 23}),
     .build = &hour,
     .keyGroups = {.colon = true},
     .alsoRight = &timeWithoutLeadingZero,
     .typedAnswers = kTimeAnswers,
     .heard = &NumeralReader::time},
    {.key = CategoryKeys::date,
     .difficulty = std::nullopt,
     .ranges = atEveryDifficulty({1920, 2021}),
     .build = &date,
     .keyGroups = {.dot = true},
     .alsoRight = &dateOfAnotherWriting,
     .typedAnswers = kDateAnswers,
     .fromOlderForm = &dateWrittenWithSlashes,
     .heard = &NumeralReader::date},
    {.key = CategoryKeys::bani,
     .ranges = {{{0, 99}, {0, 99}, {0, 999}}},
     .build = &money,
     .keyGroups = {.money = true},
     .alsoRight = &sumOfAnotherWriting,
     .typedAnswers = kMoneyAnswers,
     .fromOlderForm = &sumWrittenInRon,
     .heard = &NumeralReader::money},
    {.key = CategoryKeys::fractii,
     .difficulty = Difficulty::Hard,
     .ranges = atEveryDifficulty({0, ItemBuilders::kFractionCount - 1}),
     .build = &fraction,
     .keyGroups = {.slash = true},
     .typedAnswers = kFractionAnswers,
     .heard = &NumeralReader::fraction},
    {.key = CategoryKeys::numarare,
     .ranges = {{{1, 10}, {1, 100}, {1, 1'000'000}}},
     .build = &counting,
     .formCounts = true,
     .typedAnswers = kCountingAnswers,
     .typedPart = &countOf,
     .lookalike = &nearCount,
     .heard = &NumeralReader::counting},
    {.key = CategoryKeys::telefon,
     // Mobile numbers and Bucharest's.
     .ranges = atEveryDifficulty({0, 1}),
     .build = &phone,
     .alsoRight = &phoneOfAnotherGrouping,
     .typedAnswers = kPhoneAnswers,
     .lookalike = &nearPhone,
     .heard = &NumeralReader::phone},
    {.key = CategoryKeys::zecimale,
     // The number of digits.
     .ranges = {{{1, 2}, {3, 3}, {4, 5}}},
     .build = &decimalOrPercent,
     .keyGroups = {.measure = true},
     .alsoRight = &measureOfAnotherWriting,
     .typedAnswers = kDecimalAnswers,
     .remarkOn = &remarkOnThePoint,
     .lookalike = &nearMeasure,
     .heard = &NumeralReader::decimal},
}};

constexpr bool everyRowIsFilledIn() {
    for (const Category& category : kCategories) {
        if (category.key.empty() || category.build == nullptr || category.heard == nullptr) return false;
        if (category.writable && category.typedAnswers.empty()) return false;  // what the writing takes
    }
    return true;
}
static_assert(everyRowIsFilledIn(), "a row of the table is missing");

}  // namespace

Range Category::rangeAt(Difficulty level) const {
    if (level == Difficulty::Easy) return ranges[0];
    if (level == Difficulty::Medium) return ranges[1];
    return ranges[2];
}

const std::array<Category, Categories::kCount>& Categories::all() { return kCategories; }

const Category* Categories::find(std::string_view key) {
    for (const Category& category : kCategories) {
        if (category.key == key) return &category;
    }
    return nullptr;
}

size_t Categories::indexOf(const Category& category) {
    return static_cast<size_t>(&category - kCategories.data());
}

namespace {

// The category's text `part` ("name", "brief", "spoken") in `texts`; an unknown key as it is.
std::string_view nameOf(std::string_view key, const Catalog& texts, std::string_view part) {
    if (Categories::find(key) == nullptr) return key;
    return texts.text("category." + std::string(key) + "." + std::string(part));
}

}  // namespace

std::string_view Categories::shownName(std::string_view key, const Catalog& texts) {
    return nameOf(key, texts, "name");
}

std::string_view Categories::briefName(std::string_view key, const Catalog& texts) {
    return nameOf(key, texts, "brief");
}

std::string_view Categories::spokenName(std::string_view key, const Catalog& texts) {
    return nameOf(key, texts, "spoken");
}

std::string_view Categories::keyNamed(std::string_view name) {
    for (const Category& category : kCategories) {
        if (category.key == name) return category.key;
        for (const Catalog& texts : Languages::all()) {
            if (shownName(category.key, texts) == name) return category.key;
        }
    }
    return name;
}

ExerciseItem Categories::inTodaysForms(std::string_view key, const ExerciseItem& item) {
    const Category* category = find(key);
    if (category == nullptr || category->fromOlderForm == nullptr) return item;
    return category->fromOlderForm(item.written).value_or(item);
}

std::array<Difficulty, Categories::kCount> Categories::initialDifficulties() {
    std::array<Difficulty, kCount> difficulties{};
    for (const Category& category : kCategories)
        difficulties[indexOf(category)] = category.difficulty.value_or(Difficulty::Easy);
    return difficulties;
}

void takeDifficulties(Difficulties& into, const Difficulties& from) {
    for (const Category& category : kCategories) {
        const size_t index = Categories::indexOf(category);
        if (category.difficulty) into[index] = from[index];
    }
}

}  // namespace numerale
