#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/RomanianNumberWords.h"

namespace numerale {

// Reads Romanian number words back to their value from the grammar of the words alone, so that tests can
// check the converter against something it does not share. Anything that is not well-formed gives
// std::nullopt: an unknown word, a capital letter, a cedilla ş or ţ instead of the comma-below ș ț, an empty
// word (a double, leading or trailing space), words out of order, a missing or extra "de", or a gendered word
// where the grammar asks for the other gender.
class WordsReader {
  public:
    // Cardinal words whose units group is in `gender`; the hundreds, thousands and millions are always read
    // in the feminine ("două sute", "două mii", "două milioane").
    static std::optional<int32_t> readCardinal(std::string_view text, Gender gender);
    // Ordinal words from 1. Masculine: "primul", then "al " + the masculine cardinal words with "lea" joined
    // to the last word ("doilea", "optulea", "douăzecilea", "sutălea", "miilea" for both "mie" and "mii").
    // Feminine: "prima", then "a " + the feminine cardinal words with the last in its ordinal form ("doua",
    // "treia", "cincea", "douăzecea", "una", "suta" for "sută" and "sute", "mia", "milioana"). A million
    // alone is "al milionulea", "a milioana".
    static std::optional<int32_t> readOrdinal(std::string_view text, Gender gender = Gender::Masculine);
    // "primul", or "al " + decimal digits without a leading zero + "-lea"; in the feminine "prima", or "a " +
    // the digits + "-a".
    static std::optional<int32_t> readOrdinalDigits(std::string_view text, Gender gender = Gender::Masculine);
};

}  // namespace numerale
