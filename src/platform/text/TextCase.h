#pragma once

#include <string>
#include <string_view>

namespace numerale {

// Upper- and lower-casing of UTF-8 text with Unicode's case mappings, for the scripts the app may show:
// Basic Latin, Latin-1, Latin Extended-A, the letter pairs of Latin Extended-B from U+01CD to U+0233 (which
// hold the Romanian Ș ș Ț ț; not the DŽ/LJ/NJ/DZ digraphs nor ǝ Ƕ Ƿ Ƞ, whose partners lie outside that
// stretch), modern Greek U+0386..U+03CE and Cyrillic U+0400..U+052F. Other code points are left as they are.
// Bytes that are not valid UTF-8 are copied through unchanged.
class TextCase {
  public:
    // The simple (one code point to one code point) mappings; a code point without one maps to itself.
    static char32_t upper(char32_t c);
    static char32_t lower(char32_t c);

    // Full upper-casing: a letter whose capital takes several code points expands (ß gives "SS").
    static std::string toUpper(std::string_view utf8);
    // Lower-casing with the simple mappings: İ gives a plain "i" and Σ always gives σ, never the final ς.
    static std::string toLower(std::string_view utf8);
    // The first code point upper-cased with the simple mapping (so a leading ß stays), the rest unchanged
    // byte for byte. Text that does not start with a valid code point is returned as it is.
    static std::string upperFirst(std::string_view utf8);
};

}  // namespace numerale
