#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/ExerciseItem.h"
#include "content/LoadingData.h"

namespace numerale {

// The items of drawn values, with the Romanian (ro-RO) words of the converter, and the text helpers they
// share.
class ItemBuilders {
  public:
    ItemBuilders() = delete;

    static ExerciseItem wholeNumberItem(int32_t n, Dificultate dificultate);
    static ExerciseItem romanItem(int32_t n);
    static ExerciseItem ordinalItem(int32_t n);
    static ExerciseItem hourItem(int32_t hour, int32_t minute);
    static ExerciseItem dateItem(int32_t day, int32_t month, int32_t year);
    static ExerciseItem moneyItem(int32_t lei, int32_t bani);
    // `index` into the table of denominators 2, 3, ... 10, 16.
    static ExerciseItem fractionItem(int32_t index, int32_t numerator);
    static int32_t fractionDenominator(int32_t index);
    static std::string_view fractionName(int32_t index);  // the singular, "doime"
    static constexpr int32_t kFractionCount = 10;
    static ExerciseItem errorItem();
    static bool isErrorItem(const ExerciseItem& item);

    // The last two characters of "0" followed by the decimal digits of a: 7 gives "07", 45 gives "45".
    static std::string formatInt(int32_t a);
    // The first character upper-cased, the rest unchanged; empty text stays empty.
    static std::string CapitalizeFirst(std::string_view s);
    // The last character replaced by "i"; empty text stays empty.
    static std::string Plural(std::string_view s);
};

}  // namespace numerale
