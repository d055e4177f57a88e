#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/CountedNouns.h"
#include "content/Difficulty.h"
#include "content/ExerciseItem.h"
#include "platform/text/RomanianNumberWords.h"

namespace numerale {

// How a clock time is said: as the clock shows it ("ora opt și treizeci de minute"), or the colloquial way
// where there is one ("ora opt și jumătate", "ora nouă fără un sfert").
enum class ClockSaying { Formal, Colloquial };

// What a decimal number measures: nothing, a percentage ("25 %") or a temperature ("−5 °C").
enum class DecimalUnit { None, Percent, Degrees };

// A decimal number: its whole part, the digits after its comma (none for a whole number, "05" for 12,05), its
// sign and its unit.
struct DecimalNumber {
    int32_t whole = 0;
    std::string fraction;
    bool negative = false;
    DecimalUnit unit = DecimalUnit::None;
};

// The items of drawn values, with the Romanian (ro-RO) words of the converter, and the text helpers they
// share.
class ItemBuilders {
  public:
    ItemBuilders() = delete;

    static ExerciseItem wholeNumberItem(int32_t n, Difficulty difficulty);
    static ExerciseItem romanItem(int32_t n);
    static ExerciseItem ordinalItem(int32_t n, Gender gender = Gender::Masculine);
    // Said the colloquial way only where `hasColloquialSaying`.
    static ExerciseItem hourItem(int32_t hour, int32_t minute, ClockSaying saying = ClockSaying::Formal);
    // Whether a time has a colloquial saying: a quarter or half past ("și un sfert", "și jumătate"), or a
    // quarter, twenty, ten or five minutes to an hour of the same day ("fără un sfert", "fără zece").
    static bool hasColloquialSaying(int32_t hour, int32_t minute);
    // Written "15.06.1984"; in words as a teacher reads a date, "cincisprezece iunie o mie nouă sute optzeci
    // și patru", the first of a month "întâi".
    static ExerciseItem dateItem(int32_t day, int32_t month, int32_t year);
    // Written "74,00 lei".
    static ExerciseItem moneyItem(int32_t lei, int32_t bani);
    // `index` into the table of denominators 2, 3, ... 10, 16.
    static ExerciseItem fractionItem(int32_t index, int32_t numerator);
    static int32_t fractionDenominator(int32_t index);
    static std::string_view fractionName(int32_t index);  // the singular, "doime"
    static constexpr int32_t kFractionCount = 10;
    // Written "21 de cărți", in words "Douăzeci și una de cărți".
    static ExerciseItem countedItem(const CountOf& counted);
    // A phone number or its last digits, written in groups: ten digits starting "07" as "0722 123 456", ten
    // starting "021" as "021 123 4567", six as "123 456", any other digits as one group. Said group by group
    // as whole numbers, each leading zero "zero": "Zero șapte sute douăzeci și doi, o sută douăzeci și trei,
    // patru sute cincizeci și șase".
    static ExerciseItem phoneItem(std::string_view digits);
    // Written "3,5", "25 %", "−5 °C"; said "trei virgulă cinci" (the digits after the comma as a whole
    // number, each leading zero "zero": "doisprezece virgulă zero cinci"), "douăzeci și cinci la sută",
    // "minus cinci grade", "douăzeci și unu de grade", "un grad".
    static ExerciseItem decimalItem(const DecimalNumber& number);
    static constexpr std::string_view kMinusSign = "\u2212";  // before a number below zero
    static ExerciseItem errorItem();
    static bool isErrorItem(const ExerciseItem& item);

    // The first character upper-cased, the rest unchanged; empty text stays empty.
    static std::string capitalizeFirst(std::string_view s);
    // The last character replaced by "i"; empty text stays empty.
    static std::string plural(std::string_view s);
};

}  // namespace numerale
