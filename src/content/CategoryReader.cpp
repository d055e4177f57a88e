/*
 * Looks a category up by its key and lets that category's own reading turn a learner's words into
 * a value.
 */
#include "content/CategoryReader.h"

#include <utility>

#include "content/Categories.h"

namespace numerale {

std::optional<NumeralHeard> CategoryReader::read(std::string_view category, std::string_view text) {
    const Category* known = Categories::find(category);
    if (known == nullptr) return std::nullopt;
    return known->heard(text);
}

std::optional<std::string> CategoryReader::heard(std::string_view category, std::string_view text) {
    std::optional<NumeralHeard> value = read(category, text);
    // An unknown key and a text that names no value both end here.
    if (!value) return std::nullopt;
    return std::move(value->written);
}

}  // namespace numerale
