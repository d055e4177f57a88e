#include "content/Categories.h"

#include <algorithm>
#include <charconv>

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

// The number of digits first, each as likely as another, then a value of that many digits: drawn from the
// whole range, "o mie" or "două mii" would come once in thousands of items.
int32_t drawByLength(RandomSource& random, Range range) {
    const int32_t shortest = digitCount(range.lowest);
    const int32_t longest = digitCount(range.highest);
    if (shortest == longest) return draw(random, range);
    const int32_t length = draw(random, {shortest, longest});
    const int32_t lowest = length == 1 ? 0 : powerOfTen(length - 1);
    return draw(random, {std::max(range.lowest, lowest), std::min(range.highest, powerOfTen(length) - 1)});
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
