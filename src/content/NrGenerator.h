#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ExerciseItem.h"
#include "content/LoadingData.h"
#include "platform/engine/Component.h"

namespace numerale {

// Makes the exercise items of the selected categories, each at its category's current difficulty, with the
// Romanian (ro-RO) words of the converter.
class NrGenerator : public ComponentOf<NrGenerator> {
  public:
    // When the screen starts, before the activity's own start (the screen makes the generator first): counts
    // no item yet and copies the selected keys. Later changes to the selection do not reach `functions`.
    void start() override;

    // Draws one of `functions`, every key equally likely, and builds its item; sets `categorieCurenta`. A key
    // that names no category (or no key at all) gives the "Eroare" item and leaves `categorieCurenta` alone.
    ExerciseItem generateElement();

    ExerciseItem getRandomInt();
    ExerciseItem getRandomRomanInt();
    ExerciseItem getRandomOrdinal();
    ExerciseItem generateHour();
    ExerciseItem generateDate();
    ExerciseItem generateMoney();
    ExerciseItem generateFraction();

    // The last two characters of "0" followed by the decimal digits of a: 7 gives "07", 45 gives "45".
    static std::string formatInt(int32_t a);
    // The first character upper-cased, the rest unchanged; empty text stays empty.
    static std::string CapitalizeFirst(std::string_view s);
    // The last character replaced by "i"; empty text stays empty.
    static std::string Plural(std::string_view s);

    // The items of drawn values, one per builder.
    static ExerciseItem wholeNumberItem(int32_t n, Dificultate dificultate);
    static ExerciseItem romanItem(int32_t n);
    static ExerciseItem ordinalItem(int32_t n);
    static ExerciseItem hourItem(int32_t hour, int32_t minute);
    static ExerciseItem dateItem(int32_t day, int32_t month, int32_t year);
    static ExerciseItem moneyItem(int32_t lei, int32_t bani);
    // `index` into the table of denominators 2, 3, ... 10, 16.
    static ExerciseItem fractionItem(int32_t index, int32_t numerator);
    static int32_t fractionDenominator(int32_t index);
    static ExerciseItem errorItem();
    static bool isErrorItem(const ExerciseItem& item);

    std::vector<std::string> functions;
    std::string categorieCurenta;

  private:
    // A uniform whole number from lowest to highest, both included, from the engine's random source.
    int32_t draw(int32_t lowest, int32_t highest);
};

}  // namespace numerale
