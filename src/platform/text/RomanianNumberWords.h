#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace numerale {

enum class Gender { Masculine, Feminine };

// Romanian words of numbers for the locale "ro-RO". Every operation answers std::nullopt (or false) for a
// value outside its range instead of failing.
class RomanianNumberWords {
  public:
    static constexpr int32_t kMaxCardinal = 9'999'999;  // cardinal words: 0 to kMaxCardinal
    static constexpr int32_t kMaxOrdinal = 99'999;  // ordinal words and ordinal with digits: 0 to kMaxOrdinal
    static constexpr int32_t kMinRoman = 1, kMaxRoman = 3999;

    // Appends to `out`; returns false and leaves `out` untouched when n is out of range.
    static bool appendCardinal(std::string& out, int32_t n, Gender gender = Gender::Masculine);
    static std::optional<std::string> cardinal(int32_t n, Gender gender = Gender::Masculine);
    static std::optional<std::string> ordinal(int32_t n);        // ordinal words, masculine
    static std::optional<std::string> ordinalDigits(int32_t n);  // "al 5-lea"
    static std::optional<std::string> roman(int32_t n);
};

}  // namespace numerale
