#pragma once

#include <array>
#include <string_view>

namespace numerale {

// The seven category keys, compared exactly. They are also the labels the learner reads in the summary and
// the chart. "Fractii" is written without diacritics wherever it serves as a key.
struct CategoryKeys {
    static constexpr std::string_view numere = "Numere";
    static constexpr std::string_view romane = "Romane";
    static constexpr std::string_view ordinale = "Ordinale";
    static constexpr std::string_view ore = "Ore";
    static constexpr std::string_view date = "Date";
    static constexpr std::string_view bani = "Bani";
    static constexpr std::string_view fractii = "Fractii";

    static constexpr std::array<std::string_view, 7> all = {numere, romane, ordinale, ore,
                                                            date,   bani,   fractii};

    static constexpr bool isKnown(std::string_view key) {
        for (std::string_view known : all) {
            if (known == key) return true;
        }
        return false;
    }
};

}  // namespace numerale
