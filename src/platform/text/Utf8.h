#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace numerale {

// Reading and writing UTF-8 one code point at a time. Only well-formed sequences decode: overlong forms,
// surrogates (U+D800..U+DFFF) and values past U+10FFFF are invalid, so a caller can copy such bytes through
// untouched.
class Utf8 {
  public:
    struct Decoded {
        char32_t codePoint;  // U+FFFD when the sequence is invalid
        uint32_t length;     // bytes read: 1 for an invalid or truncated sequence, 0 at or past the end
        bool valid;
    };

    // The code point that starts at `offset`.
    static Decoded decode(std::string_view text, size_t offset);
    // Appends the encoding of `codePoint`; a surrogate or a value past U+10FFFF appends U+FFFD instead.
    static void append(std::string& out, char32_t codePoint);
    // Where the last code point starts, as a left-to-right decode would see it: a byte that is not part of a
    // valid sequence counts as a code point of its own. 0 for empty text.
    static size_t lastCodePointStart(std::string_view text);
    // True when the whole text is well-formed UTF-8 (the empty text is).
    static bool isValid(std::string_view text);
    // The first `limit` code points of `text`, followed by "…" when there were more.
    static std::string shortened(std::string_view text, size_t limit);

    static constexpr char32_t kReplacement = 0xFFFD;
};

}  // namespace numerale
