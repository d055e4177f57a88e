#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/NumeralReader.h"

namespace numerale {

// What a learner said read in the category being practised, by the reading that the category table names
// for it (NumeralReader's).
class CategoryReader {
  public:
    // The single value that `text` names in the category of the key `category`, or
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
};

}  // namespace numerale
