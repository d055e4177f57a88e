#include "content/Categories.h"

#include "content/ItemBuilders.h"
#include "content/NumeralReader.h"

namespace numerale {
namespace {

int32_t draw(RandomSource& random, Range range) { return random.range(range.lowest, range.highest + 1); }

// ---- Builders: each draws its values in a fixed order, so that a seed gives the same items ----------------

ExerciseItem wholeNumber(RandomSource& random, Range range, Dificultate difficulty) {
    return ItemBuilders::wholeNumberItem(draw(random, range), difficulty);
}

ExerciseItem roman(RandomSource& random, Range range, Dificultate) {
    return ItemBuilders::romanItem(draw(random, range));
}

ExerciseItem ordinal(RandomSource& random, Range range, Dificultate) {
    return ItemBuilders::ordinalItem(draw(random, range));
}

// The hour, then the minute.
ExerciseItem hour(RandomSource& random, Range range, Dificultate) {
    const int32_t hour = draw(random, range);
    return ItemBuilders::hourItem(hour, draw(random, {0, 59}));
}

// The year, the month, then a day that every month has.
ExerciseItem date(RandomSource& random, Range range, Dificultate) {
    const int32_t year = draw(random, range);
    const int32_t month = draw(random, {1, 12});
    return ItemBuilders::dateItem(draw(random, {1, 28}), month, year);
}

// The lei, then the bani: none at Easy, never 0 at Hard.
ExerciseItem money(RandomSource& random, Range range, Dificultate difficulty) {
    const int32_t lei = draw(random, range);
    if (difficulty == Dificultate::Easy) return ItemBuilders::moneyItem(lei, 0);
    const Range bani = difficulty == Dificultate::Medium ? Range{0, 99} : Range{1, 99};
    return ItemBuilders::moneyItem(lei, draw(random, bani));
}

// The denominator's place in the table of fractions, then, at Hard only, any proper numerator.
ExerciseItem fraction(RandomSource& random, Range range, Dificultate difficulty) {
    const int32_t index = draw(random, range);
    const int32_t numerator =
        difficulty == Dificultate::Hard ? draw(random, {1, ItemBuilders::fractionDenominator(index) - 1}) : 1;
    return ItemBuilders::fractionItem(index, numerator);
}

// ---- What the writing activity accepts beside the written form -----------------------------------------

// A time without the hour's leading zero: "9:05" for "09:05".
bool timeWithoutLeadingZero(std::string_view typed, std::string_view written) {
    return written.size() == typed.size() + 1 && written.substr(1) == typed && written.front() == '0';
}

// The text before the first space, all of it without one.
std::string_view beforeFirstSpace(std::string_view text) { return text.substr(0, text.find(' ')); }

// A whole sum as its lei alone, or followed by a space and anything: "37" or "37 lei" for "37,00 RON".
bool wholeLei(std::string_view typed, std::string_view written) {
    return std::string(beforeFirstSpace(typed)) + ",00 RON" == written;
}

// A one-digit day or month typed with a zero before it, without that zero ("05" gives "5").
std::string_view withoutLeadingZero(std::string_view part) {
    return part.size() == 2 && part[0] == '0' ? part.substr(1) : part;
}

// The typed date with one zero dropped before a one-digit day or month (05/03/1999 gives 5/3/1999); empty
// when the text is not three parts separated by '/'.
std::string withoutLeadingZeros(std::string_view typed) {
    const size_t first = typed.find('/');
    const size_t second = first == std::string_view::npos ? first : typed.find('/', first + 1);
    if (second == std::string_view::npos || typed.find('/', second + 1) != std::string_view::npos) return {};
    return std::string(withoutLeadingZero(typed.substr(0, first))) + "/" +
           std::string(withoutLeadingZero(typed.substr(first + 1, second - first - 1))) + "/" +
           std::string(typed.substr(second + 1));
}

// A date with a zero before a one-digit day or month.
bool dateWithLeadingZeros(std::string_view typed, std::string_view written) {
    const std::string date = withoutLeadingZeros(typed);
    return !date.empty() && date == written;
}

// ---------------------------------------------------------------------------------------------------------

constexpr std::array<Range, 3> atEveryDifficulty(Range range) { return {range, range, range}; }

constexpr std::array<Category, Categories::kCount> kCategories = {{
    {.key = CategoryKeys::numere,
     .shown = "Numere",
     .spoken = "Numere",
     .difficulty = &LoadingData::dificultateInt,
     .ranges = {{{0, 19}, {20, 99}, {100, 9'999'999}}},
     .build = &wholeNumber,
     .heard = &NumeralReader::wholeNumber},
    {.key = CategoryKeys::romane,
     .shown = "Romane",
     .spoken = "Numere romane",
     .difficulty = &LoadingData::dificultateRoman,
     .ranges = {{{1, 9}, {10, 99}, {1000, 3999}}},
     .build = &roman,
     .keyGroups = {.romanLayout = true},
     .titleSuffix = " roman",
     .heard = &NumeralReader::roman},
    {.key = CategoryKeys::ordinale,
     .shown = "Ordinale",
     .spoken = "Numerale ordinale",
     .difficulty = &LoadingData::dificultateOrdinal,
     .ranges = {{{1, 9}, {10, 99}, {1000, 99'999}}},
     .build = &ordinal,
     .writable = false,
     .heard = &NumeralReader::ordinal},
    {.key = CategoryKeys::ore,
     .shown = "Ore",
     .spoken = "Ore",
     .ranges = atEveryDifficulty({0, 23}),
     .build = &hour,
     .keyGroups = {.colon = true},
     .alsoRight = &timeWithoutLeadingZero,
     .heard = &NumeralReader::time},
    {.key = CategoryKeys::date,
     .shown = "Date",
     .spoken = "Date",
     .ranges = atEveryDifficulty({1920, 2021}),
     .build = &date,
     .keyGroups = {.slash = true},
     .alsoRight = &dateWithLeadingZeros,
     .heard = &NumeralReader::date},
    {.key = CategoryKeys::bani,
     .shown = "Bani",
     .spoken = "Bani",
     .difficulty = &LoadingData::dificultateMoney,
     .ranges = {{{0, 99}, {0, 99}, {0, 999}}},
     .build = &money,
     .keyGroups = {.money = true},
     .alsoRight = &wholeLei,
     .heard = &NumeralReader::money},
    {.key = CategoryKeys::fractii,
     .shown = "Fracții",
     .spoken = "Fracții",
     .difficulty = &LoadingData::dificultateFraction,
     .ranges = atEveryDifficulty({0, ItemBuilders::kFractionCount - 1}),
     .build = &fraction,
     .keyGroups = {.slash = true},
     .heard = &NumeralReader::fraction},
}};

constexpr bool everyRowIsFilledIn() {
    for (const Category& category : kCategories) {
        if (category.key.empty() || category.build == nullptr || category.heard == nullptr) return false;
    }
    return true;
}
static_assert(everyRowIsFilledIn(), "a row of the table is missing");

}  // namespace

Range Category::rangeAt(Dificultate dificultate) const {
    if (dificultate == Dificultate::Easy) return ranges[0];
    if (dificultate == Dificultate::Medium) return ranges[1];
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

std::string_view Categories::shownName(std::string_view key) {
    const Category* category = find(key);
    return category == nullptr ? key : category->shown;
}

Difficulties currentDifficulties() {
    Difficulties difficulties;
    for (const Category& category : kCategories) {
        const Dificultate* field = category.difficulty;
        difficulties[Categories::indexOf(category)] = field == nullptr ? Dificultate::Easy : *field;
    }
    return difficulties;
}

}  // namespace numerale
