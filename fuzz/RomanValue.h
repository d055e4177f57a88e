#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace numerale {

// The value of a Roman numeral written with I V X L C D M, a smaller one before a larger one subtracted; not
// every numeral that has a value is canonical.
inline std::optional<int32_t> romanValue(std::string_view numeral) {
    auto digit = [](char letter) -> int32_t {
        switch (letter) {
            case 'I':
                return 1;
            case 'V':
                return 5;
            case 'X':
                return 10;
            case 'L':
                return 50;
            case 'C':
                return 100;
            case 'D':
                return 500;
            case 'M':
                return 1000;
            default:
                return 0;
        }
    };
    int32_t value = 0;
    for (size_t i = 0; i < numeral.size(); ++i) {
        const int32_t here = digit(numeral[i]);
        if (here == 0) return std::nullopt;
        const int32_t next = i + 1 < numeral.size() ? digit(numeral[i + 1]) : 0;
        value += here < next ? -here : here;
    }
    return value;
}

}  // namespace numerale
