#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numerale {

// Reads what a learner said (one recognised alternative) as the one value it names in a category, so that the
// speaking activity compares values, not texts: "210" is not 21 and "treisprezece" is not 3.
class NumeralReader {
  public:
    // The written form, as the item generator writes it, of the single value that `text` names in the
    // category `category` (a key of the category table), or std::nullopt when it names none, names more than
    // one distinct value, or the key is unknown. Case and diacritics do not matter and the words around the
    // numeral are ignored, but every number outside the category's phrase is another value ("21 sau 22"), and
    // a phrase that names less than a whole value reads as that lesser value or as none ("ora 10" is 10:00,
    // "2 octombrie" without its year none). The time taken grows linearly with the text.
    static std::optional<std::string> heard(std::string_view category, std::string_view text);

    // The reading of each category, as `heard` gives it; the category table names them.
    static std::optional<std::string> wholeNumber(std::string_view text);
    static std::optional<std::string> roman(std::string_view text);
    static std::optional<std::string> ordinal(std::string_view text);
    static std::optional<std::string> time(std::string_view text);
    static std::optional<std::string> date(std::string_view text);
    static std::optional<std::string> money(std::string_view text);
    static std::optional<std::string> fraction(std::string_view text);
};

}  // namespace numerale
