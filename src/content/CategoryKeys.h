#pragma once

#include <array>
#include <string_view>

namespace numerale {

// One category: its key, compared exactly wherever a category is named in code, and the names a learner
// reads and hears for it. "Fractii" is written without diacritics only as a key; the learner reads
// "Fracții".
struct CategoryName {
    std::string_view key;
    std::string_view shown;   // in the set-up menu, the summary's rows and the chart's labels
    std::string_view spoken;  // for screen readers
};

// The seven categories, in the order the set-up menu lists them.
struct CategoryKeys {
    static constexpr std::string_view numere = "Numere";
    static constexpr std::string_view romane = "Romane";
    static constexpr std::string_view ordinale = "Ordinale";
    static constexpr std::string_view ore = "Ore";
    static constexpr std::string_view date = "Date";
    static constexpr std::string_view bani = "Bani";
    static constexpr std::string_view fractii = "Fractii";

    static constexpr std::array<CategoryName, 7> names = {{{numere, "Numere", "Numere"},
                                                           {romane, "Romane", "Numere romane"},
                                                           {ordinale, "Ordinale", "Numerale ordinale"},
                                                           {ore, "Ore", "Ore"},
                                                           {date, "Date", "Date"},
                                                           {bani, "Bani", "Bani"},
                                                           {fractii, "Fracții", "Fracții"}}};

    static constexpr std::array<std::string_view, 7> all = {numere, romane, ordinale, ore,
                                                            date,   bani,   fractii};

    static constexpr bool isKnown(std::string_view key) {
        for (std::string_view known : all) {
            if (known == key) return true;
        }
        return false;
    }

    // The name a learner reads for `key`; an unknown key is shown as it is.
    static constexpr std::string_view shownName(std::string_view key) {
        for (const CategoryName& name : names) {
            if (name.key == key) return name.shown;
        }
        return key;
    }
};

}  // namespace numerale
