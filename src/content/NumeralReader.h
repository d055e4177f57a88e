#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numerale {

// The value a learner said, as its category's items write it, and whether it was said as Romanian has it:
// "două lei", "doi treimi", "două martie" name their value, but not in the gender of what they count.
struct NumeralHeard {
    std::string written;
    bool agrees = true;
};

// Reads what a learner said (one recognised alternative) as the one value it names in a category, so that the
// speaking activity compares values, not texts: "210" is not 21 and "treisprezece" is not 3.
class NumeralReader {
  public:
    // The single value that `text` names in the category `category` (a key of the category table), or
    // std::nullopt when it names none, names more than one distinct value, names another quantity than the
    // category's (a decimal or a number below zero for a count, another currency for lei, an evening hour
    // for a morning one: "5,5", "minus 5", "5 euro", "ora zece seara" for 10:00), or the key is unknown. Case
    // and diacritics do not matter and the words around the numeral are ignored, but every number outside
    // the category's phrase is another value ("21 sau 22"), and a phrase that names less than a whole value
    // reads as that lesser value or as none ("ora 10" is 10:00, "2 octombrie" without its year none). The
    // time taken grows linearly with the text.
    static std::optional<NumeralHeard> read(std::string_view category, std::string_view text);
    // The written form of what `read` gives.
    static std::optional<std::string> heard(std::string_view category, std::string_view text);

    // The reading of each category, as `read` gives it; the category table names them.
    static std::optional<NumeralHeard> wholeNumber(std::string_view text);
    static std::optional<NumeralHeard> roman(std::string_view text);
    static std::optional<NumeralHeard> ordinal(std::string_view text);
    static std::optional<NumeralHeard> time(std::string_view text);
    static std::optional<NumeralHeard> date(std::string_view text);
    static std::optional<NumeralHeard> money(std::string_view text);
    static std::optional<NumeralHeard> fraction(std::string_view text);
    static std::optional<NumeralHeard> counting(std::string_view text);
    static std::optional<NumeralHeard> phone(std::string_view text);
    static std::optional<NumeralHeard> decimal(std::string_view text);
};

}  // namespace numerale
