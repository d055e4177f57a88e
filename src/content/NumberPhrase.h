#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "content/NumeralTokens.h"

namespace numerale {

// A number read from tokens: its value and the index of the token after it.
struct NumberRead {
    int64_t value = 0;
    size_t end = 0;
};

// Reads the one number that starts at a token, in words, digits or both, as far as its structure lets it
// go on: "douăzeci și unu" is one number, "zece nouă" and "două mii trei mii" are two. Millions, thousands
// and units come in that order, each at most once; a "de" before "mii" or "milioane" is optional.
class NumberPhrase {
  public:
    // Cardinal words ("o sută douăsprezece mii"), digits ("9.932.222", "9 932 222") or both ("21 de mii",
    // "9 milioane 932 de mii 222"). "un" and "o" count as 1 only before a scale ("un milion", "o mie").
    static std::optional<NumberRead> cardinal(const NumeralTokens& tokens, size_t at);
    // Cardinal words whose last word carries the ordinal ending ("douăzeci și optulea", "o miilea",
    // "douăzeci de miilea"), or digits with "lea" after them ("36.482-lea", "2lea").
    static std::optional<NumberRead> ordinal(const NumeralTokens& tokens, size_t at);
    // Digits: one run, or a first group of one to three digits followed by groups of exactly three, all
    // parted by dots written between them or all by spaces.
    static std::optional<NumberRead> digits(const NumeralTokens& tokens, size_t at);
};

}  // namespace numerale
