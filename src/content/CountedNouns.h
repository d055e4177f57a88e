#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/RomanianNumberWords.h"

namespace numerale {

enum class NounGender : uint8_t { Masculine, Feminine, Neuter };

// A noun that numbers count: "elev", "elevi", masculine.
struct CountedNoun {
    std::string_view singular;
    std::string_view plural;
    NounGender gender;
};

// A count of a noun: "21 de cărți".
struct CountOf {
    int32_t count;
    const CountedNoun* noun;
};

// The everyday nouns that items of counting are drawn with (data/romanian-nouns.tsv, compiled in), and how a
// number counts them: the numeral agrees with the noun ("un elev", "o carte", "două caiete") and takes "de"
// by its last two digits ("douăzeci și unu de elevi", "o sută unu elevi").
class CountedNouns {
  public:
    CountedNouns() = delete;

    // The list, in the order of its file.
    static const std::vector<CountedNoun>& all();
    // The nouns of a list's text: a line of singular, plural and gender ("m", "f" or "n") parted by tabs; the
    // lines starting with "#" and the header line "singular plural gender" are skipped. None when a line has
    // another shape, so that a broken list is found by its test rather than drawn from.
    static std::optional<std::vector<CountedNoun>> parse(std::string_view text);
    // The text of the compiled-in list.
    static std::string_view listText();

    // The gender of the numeral that counts `count` of a noun of `gender`: a neuter noun is counted as a
    // masculine one by a count ending in one ("un caiet", "douăzeci și unu de caiete"; not 11), else as a
    // feminine one ("două caiete", "douăsprezece caiete").
    static Gender numeralGender(NounGender gender, int32_t count);
    // "1 elev", "21 de cărți", "101 elevi".
    static std::string written(const CountOf& counted);
    // "un elev", "o carte", "douăzeci și una de cărți", "o sută unu elevi"; empty past the words' range.
    static std::string words(const CountOf& counted);
    // The noun of the list that `form` is the singular or plural of, or none.
    static const CountedNoun* find(std::string_view form);
    // The count and noun of a written form ("21 de cărți", and "21 cărți" as well), or none.
    static std::optional<CountOf> ofWritten(std::string_view written);
};

}  // namespace numerale
