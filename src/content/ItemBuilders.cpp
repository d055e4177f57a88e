#include "content/ItemBuilders.h"

#include <array>
#include <vector>

#include "content/CalendarDay.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"

namespace numerale {
namespace {

// Romanian writes the months in lower case.
struct Fraction {
    int32_t denominator;
    std::string_view name;
};

constexpr std::array<Fraction, ItemBuilders::kFractionCount> kFractions = {{{2, "doime"},
                                                                            {3, "treime"},
                                                                            {4, "pătrime"},
                                                                            {5, "cincime"},
                                                                            {6, "șesime"},
                                                                            {7, "șeptime"},
                                                                            {8, "optime"},
                                                                            {9, "noime"},
                                                                            {10, "zecime"},
                                                                            {16, "șaisprezecime"}}};

// The generator only asks for values inside the converter's ranges: the words are written in the caller's
// buffer, and appended where they join a text, with no string of their own.
std::string_view cardinalIn(RomanianNumberWords::TextBuffer& buffer, int32_t n,
                            Gender gender = Gender::Masculine) {
    return RomanianNumberWords::writeCardinal(buffer, n, gender).in(buffer);
}

void appendCardinal(std::string& text, int32_t n, Gender gender = Gender::Masculine) {
    RomanianNumberWords::appendCardinal(text, n, gender);
}

std::string decimal(int32_t n) { return std::to_string(n); }

// The noun after a count of it: "de" by the count's last two digits ("douăzeci de minute", "o sută de lei",
// but "nouăsprezece minute", "o sută doisprezece lei").
std::string counted(int32_t count, std::string_view noun) {
    return std::string(RomanianNumberWords::takesDe(count) ? " de " : " ") + std::string(noun);
}

// A sum's lei or bani in words and as the spoken form writes it: one of them is "un leu" or "un ban", any
// other count its masculine words or digits followed by the plural.
struct Amount {
    std::string words;
    std::string spoken;
};

Amount amountOf(int32_t count, std::string_view one, std::string_view many) {
    if (count == 1) return {"un " + std::string(one), "un " + std::string(one)};
    Amount amount{std::string(), decimal(count) + counted(count, many)};
    appendCardinal(amount.words, count);
    amount.words += counted(count, many);
    return amount;
}

constexpr int32_t kLastHour = 23;

// The hour said after "ora", in words and as a recogniser writes it: "unu" for 1 and "douăzeci și unu" for
// 21, as a clock's hour is said, any other hour in the feminine ("ora două") and in digits.
void appendHour(ExerciseItem& item, int32_t hour) {
    if (hour == 21) {
        item.words += "douăzeci și unu";
        item.spoken += "21";
    } else if (hour == 1) {
        item.words += "unu";
        item.spoken += "unu";
    } else {
        appendCardinal(item.words, hour, Gender::Feminine);
        item.spoken += decimal(hour);
    }
}

// The minutes after the hour as the clock shows them: "și un minut", "și douăzeci și unu de minute" (a count
// ending in one, but 11, in the masculine), any other count in the feminine ("și două minute").
void appendMinutes(ExerciseItem& item, int32_t minute) {
    if (minute == 0) return;
    if (minute == 1) {
        item.words += " și un minut";
        item.spoken += " și un minut";
        return;
    }
    const Gender gender = minute % 10 == 1 && minute != 11 ? Gender::Masculine : Gender::Feminine;
    item.words += " și ";
    appendCardinal(item.words, minute, gender);
    item.words += counted(minute, "minute");
    item.spoken += " și " + decimal(minute) + counted(minute, "minute");
}

// What a colloquial saying puts after an hour: the minutes past it, or to it.
struct Colloquial {
    int32_t minute;
    std::string_view after;  // said after the hour it names
    bool toTheNextHour;
};

constexpr std::array<Colloquial, 6> kColloquialSayings = {{{15, " și un sfert", false},
                                                           {30, " și jumătate", false},
                                                           {40, " fără douăzeci", true},
                                                           {45, " fără un sfert", true},
                                                           {50, " fără zece", true},
                                                           {55, " fără cinci", true}}};

const Colloquial* colloquialSaying(int32_t hour, int32_t minute) {
    for (const Colloquial& saying : kColloquialSayings) {
        // 23:45 would be a quarter to the next day's first hour.
        if (saying.minute == minute && !(saying.toTheNextHour && hour == kLastHour)) return &saying;
    }
    return nullptr;
}

// Digits said as a whole number, each leading zero "zero": "zero douăzeci și unu", "zero zero șapte".
std::string digitsInWords(std::string_view digits) {
    std::string words;
    size_t zeros = 0;
    while (zeros < digits.size() && digits[zeros] == '0') ++zeros;
    for (size_t i = 0; i < zeros; ++i) words += i == 0 ? "zero" : " zero";
    if (zeros == digits.size()) return words;
    const std::string_view rest = digits.substr(zeros);
    // Longer than a cardinal goes (no phone number's group is), the digits one by one.
    constexpr size_t kLongestCardinal = 7;
    if (rest.size() > kLongestCardinal) {
        for (const char digit : rest) {
            if (!words.empty()) words += ' ';
            appendCardinal(words, digit - '0');
        }
        return words;
    }
    int32_t value = 0;
    for (const char digit : rest) value = value * 10 + (digit - '0');
    if (!words.empty()) words += ' ';
    appendCardinal(words, value);
    return words;
}

// The lengths of a phone number's groups, from the first.
std::vector<size_t> phoneGroups(std::string_view digits) {
    constexpr size_t kWhole = 10;
    if (digits.size() == kWhole && digits.starts_with("021")) return {3, 3, 4};
    if (digits.size() == kWhole && digits.starts_with("07")) return {4, 3, 3};
    if (digits.size() == 6) return {3, 3};
    return {digits.size()};
}

// The noun of temperatures: "un grad", "două grade".
constexpr CountedNoun kDegree{"grad", "grade", NounGender::Neuter};

}  // namespace

// Shown as a sentence begins at every difficulty: words all in capitals read worse, for a beginner most.
ExerciseItem ItemBuilders::wholeNumberItem(int32_t n, Difficulty /*difficulty*/) {
    RomanianNumberWords::TextBuffer buffer;
    const std::string_view words = cardinalIn(buffer, n);
    return {decimal(n), capitalizeFirst(words), std::string(words)};
}

ExerciseItem ItemBuilders::romanItem(int32_t n) {
    RomanianNumberWords::TextBuffer numeral;
    RomanianNumberWords::TextBuffer buffer;
    const std::string_view words = cardinalIn(buffer, n);
    return {std::string(RomanianNumberWords::writeRoman(numeral, n).in(numeral)), capitalizeFirst(words),
            std::string(words)};
}

ExerciseItem ItemBuilders::ordinalItem(int32_t n, Gender gender) {
    RomanianNumberWords::TextBuffer digits;
    RomanianNumberWords::TextBuffer buffer;
    const std::string_view words = RomanianNumberWords::writeOrdinal(buffer, n, gender).in(buffer);
    return {std::string(RomanianNumberWords::writeOrdinalDigits(digits, n, gender).in(digits)),
            capitalizeFirst(words), std::string(words)};
}

bool ItemBuilders::hasColloquialSaying(int32_t hour, int32_t minute) {
    return colloquialSaying(hour, minute) != nullptr;
}

ExerciseItem ItemBuilders::hourItem(int32_t hour, int32_t minute, ClockSaying saying) {
    ExerciseItem item{NumberFormat::lastTwoDigits(hour) + ":" + NumberFormat::lastTwoDigits(minute), "Ora ",
                      "ora "};
    const Colloquial* colloquial =
        saying == ClockSaying::Colloquial ? colloquialSaying(hour, minute) : nullptr;
    if (colloquial == nullptr) {
        appendHour(item, hour);
        appendMinutes(item, minute);
        return item;
    }
    appendHour(item, colloquial->toTheNextHour ? hour + 1 : hour);
    item.words += colloquial->after;
    item.spoken += colloquial->after;
    return item;
}

ExerciseItem ItemBuilders::dateItem(int32_t day, int32_t month, int32_t year) {
    const std::string monthName(CalendarDay::monthName(month));
    std::string words;
    if (day == 1) {
        words = "întâi";
    } else {
        appendCardinal(words, day);
    }
    words.append(" ").append(monthName).append(" ");
    appendCardinal(words, year);
    return {NumberFormat::lastTwoDigits(day) + "." + NumberFormat::lastTwoDigits(month) + "." + decimal(year),
            capitalizeFirst(words), decimal(day) + " " + monthName + " " + decimal(year)};
}

ExerciseItem ItemBuilders::moneyItem(int32_t lei, int32_t bani) {
    ExerciseItem item{decimal(lei) + "," + NumberFormat::lastTwoDigits(bani) + " lei", "", ""};
    // With no lei only the bani are said; a sum of nothing is "zero lei".
    const bool saysLei = lei != 0 || bani == 0;
    if (saysLei) {
        const Amount amount = amountOf(lei, "leu", "lei");
        item.words = amount.words;
        item.spoken = amount.spoken;
    }
    if (bani != 0) {
        const std::string joint = saysLei ? " și " : "";
        const Amount amount = amountOf(bani, "ban", "bani");
        item.words += joint + amount.words;
        item.spoken += joint + amount.spoken;
    }
    item.words = capitalizeFirst(item.words);
    return item;
}

ExerciseItem ItemBuilders::fractionItem(int32_t index, int32_t numerator) {
    const Fraction& fraction = kFractions[static_cast<size_t>(index)];
    RomanianNumberWords::TextBuffer buffer;
    std::string words = numerator == 1 ? "O " + std::string(fraction.name)
                                       : capitalizeFirst(cardinalIn(buffer, numerator, Gender::Feminine)) +
                                             " " + plural(fraction.name);
    return {decimal(numerator) + "/" + decimal(fraction.denominator), words, words};
}

int32_t ItemBuilders::fractionDenominator(int32_t index) {
    return kFractions[static_cast<size_t>(index)].denominator;
}

std::string_view ItemBuilders::fractionName(int32_t index) {
    return kFractions[static_cast<size_t>(index)].name;
}

std::string ItemBuilders::capitalizeFirst(std::string_view s) { return TextCase::upperFirst(s); }

std::string ItemBuilders::plural(std::string_view s) {
    if (s.empty()) return std::string();
    return std::string(s.substr(0, Utf8::lastCodePointStart(s))) + "i";
}

ExerciseItem ItemBuilders::countedItem(const CountOf& counted) {
    const std::string written = CountedNouns::written(counted);
    return {written, capitalizeFirst(CountedNouns::words(counted)), written};
}

ExerciseItem ItemBuilders::phoneItem(std::string_view digits) {
    ExerciseItem item;
    size_t at = 0;
    for (const size_t length : phoneGroups(digits)) {
        const std::string_view group = digits.substr(at, length);
        const bool first = at == 0;
        item.written += (first ? "" : " ") + std::string(group);
        item.words += (first ? "" : ", ") + digitsInWords(group);
        at += length;
    }
    item.spoken = item.written;
    item.words = capitalizeFirst(item.words);
    return item;
}

ExerciseItem ItemBuilders::decimalItem(const DecimalNumber& number) {
    ExerciseItem item{number.negative ? std::string(ItemBuilders::kMinusSign) : std::string(),
                      number.negative ? "minus " : "", number.negative ? "minus " : ""};
    item.written += decimal(number.whole);
    item.spoken += decimal(number.whole);
    const bool whole = number.fraction.empty();
    if (!whole) {
        item.written += "," + number.fraction;
        item.spoken += "," + number.fraction;
    }
    switch (number.unit) {
        case DecimalUnit::None:
            break;
        case DecimalUnit::Percent:
            item.written += " %";
            item.spoken += " la sută";
            break;
        case DecimalUnit::Degrees:
            item.written += " °C";
            break;
    }
    if (number.unit == DecimalUnit::Degrees && whole) {
        const CountOf degrees{number.whole, &kDegree};
        item.words += CountedNouns::words(degrees);
        item.spoken = std::string(number.negative ? "minus " : "") + CountedNouns::written(degrees);
        item.words = capitalizeFirst(item.words);
        return item;
    }
    appendCardinal(item.words, number.whole);
    if (!whole) item.words += " virgulă " + digitsInWords(number.fraction);
    if (number.unit == DecimalUnit::Percent) item.words += " la sută";
    // A temperature with decimals is counted by its last number: "doi virgulă cinci grade".
    if (number.unit == DecimalUnit::Degrees) {
        item.words += " grade";
        item.spoken += " grade";
    }
    item.words = capitalizeFirst(item.words);
    return item;
}

ExerciseItem ItemBuilders::errorItem() { return {"Eroare", "Eroare", "Eroare"}; }

bool ItemBuilders::isErrorItem(const ExerciseItem& item) {
    const ExerciseItem error = errorItem();
    return item.written == error.written && item.words == error.words && item.spoken == error.spoken;
}

}  // namespace numerale
