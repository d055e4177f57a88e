#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "content/NumeralTokens.h"

namespace numerale {

// A number read from tokens: its value, the index of the token after it, and the gender its words show.
struct NumberRead {
    int64_t value = 0;
    size_t end = 0;
    // The gender of the last unit or teen word of its units ("doi", "douăsprezece", "una"), if it has one.
    WordGender unitsGender = WordGender::None;
    // Whether every count of hundreds, thousands and millions is in the feminine, as Romanian counts them:
    // "două sute", "douăsprezece mii", never "doi mii".
    bool scalesAgree = true;

    // Whether its words agree with a noun of `gender` that it counts: the scales as Romanian has them, and
    // the units in that gender or in none ("doi lei", "două treimi", "trei lei").
    bool agreesWith(WordGender gender) const {
        return scalesAgree && (unitsGender == WordGender::None || unitsGender == gender);
    }
};

// An ordinal read from tokens, and whether its last word is also a cardinal's ("doua", "noua", "suta"), so
// that only its article makes it an ordinal.
struct OrdinalRead {
    NumberRead number;
    WordGender gender = WordGender::Masculine;  // of its ending: "-lea", or the feminine's
    bool alsoACardinal = false;
};

// Reads the one number that starts at a token, in words, digits or both, as far as its structure lets it
// go on: "douăzeci și unu" is one number, "zece nouă" and "două mii trei mii" are two. Millions, thousands
// and units come in that order, each at most once; a "de" before "mii" or "milioane" is optional.
class NumberPhrase {
  public:
    // Cardinal words ("o sută douăsprezece mii"), digits ("9.932.222", "9 932 222") or both ("21 de mii",
    // "1 milion", "9 milioane 932 de mii 222", "o sută 5"). "un" and "o" count as 1 only before a scale ("un
    // milion", "o mie"). A number followed by a scale it cannot count ("una sută", "doi mie", "o mie mii")
    // is no Romanian number: it reads past the scale as kTooLarge, a value no category has.
    static std::optional<NumberRead> cardinal(const NumeralTokens& tokens, size_t at);
    // Masculine: cardinal words whose last word carries the ordinal ending ("douăzeci și optulea", "o
    // miilea", "douăzeci de miilea", "miilea"), or digits with "lea" after them ("36.482-lea", "2lea").
    // Feminine: cardinal words whose last word is a feminine ordinal's ("douăzeci și doua", "o suta", "două
    // mia", "mia"), or digits with "a" after them ("2-a", "2a").
    static std::optional<OrdinalRead> ordinal(const NumeralTokens& tokens, size_t at);
    // The ending of an ordinal written with digits or a Roman numeral, at `at`: "-lea" or "lea" for the
    // masculine, "-a" or an "a" written on for the feminine; `end` is the token after it.
    struct Ending {
        WordGender gender;
        size_t end;
    };
    static std::optional<Ending> ordinalEnding(const NumeralTokens& tokens, size_t at);
    // Digits: one run, or a first group of one to three digits followed by groups of exactly three, all
    // parted by dots written between them or all by spaces.
    static std::optional<NumberRead> digits(const NumeralTokens& tokens, size_t at);
};

}  // namespace numerale
