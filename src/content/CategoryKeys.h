#pragma once

#include <string_view>

namespace numerale {

// The key of each category, compared exactly wherever a category is named in code. "Fractii" and "Numarare"
// are written without diacritics only as keys; the learner reads "Fracții" and "Numărare". Everything else
// about a category is in its row of the category table (`Categories`).
struct CategoryKeys {
    static constexpr std::string_view numere = "Numere";
    static constexpr std::string_view romane = "Romane";
    static constexpr std::string_view ordinale = "Ordinale";
    static constexpr std::string_view ore = "Ore";
    static constexpr std::string_view date = "Date";
    static constexpr std::string_view bani = "Bani";
    static constexpr std::string_view fractii = "Fractii";
    static constexpr std::string_view numarare = "Numarare";
    static constexpr std::string_view telefon = "Telefon";
    static constexpr std::string_view zecimale = "Zecimale";
};

}  // namespace numerale
