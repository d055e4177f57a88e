#pragma once

#include <string_view>

namespace numerale {

// Whether `text` is one JSON value as RFC 8259 defines it, read strictly and apart from the app's own code:
// whitespace only around tokens, no trailing commas, numbers without leading zeros or a lone sign or point,
// strings of well-formed UTF-8 with no raw control character, only the standard escapes, and \u escapes of
// surrogates only in pairs; nothing after the value. Nesting deeper than kMostDepth is refused.
class StrictJson {
  public:
    static constexpr int kMostDepth = 64;

    static bool isValid(std::string_view text);
};

}  // namespace numerale
