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
    // The reading of each category: the single value that `text` names in it, as CategoryReader::read
    // gives it (the category table names them).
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
