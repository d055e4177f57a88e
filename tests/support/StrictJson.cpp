/*
 * Checks whether a text is exactly one well-formed JSON value, without building anything from it.
 * A single position moves forward through the text; value() looks at the next character and hands
 * over to the matching method, and objects and arrays call value() again for their contents. The
 * first failure ends the whole check, so a method that returns false may leave the position
 * anywhere.
 */
#include "support/StrictJson.h"

#include <cstddef>
#include <cstdint>

namespace numerale {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool wholeValue() {
        skipWhitespace();
        if (!value(0)) return false;
        skipWhitespace();
        // Anything left after the value makes the text invalid, such as the second number in "1
        // 2".
        return at_ == text_.size();
    }

  private:
    bool value(int depth) {
        // Bounds the recursion, and so the stack, on deeply nested input. An empty container may
        // sit one level deeper than a filled one: with a limit of 2, "[[]]" would pass and "[[1]]"
        // would not.
        if (depth >= StrictJson::kMostDepth) return false;
        switch (peek()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return string();
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number();
        }
    }

    bool object(int depth) {
        ++at_;
        skipWhitespace();
        if (take('}')) return true;
        do {
            skipWhitespace();
            // A comma must be followed by another key, so {"a":1,} fails here at the brace. Keys
            // are not compared, so duplicates pass.
            if (peek() != '"' || !string()) return false;
            skipWhitespace();
            if (!take(':')) return false;
            skipWhitespace();
            if (!value(depth)) return false;
            skipWhitespace();
        } while (take(','));
        return take('}');
    }

    bool array(int depth) {
        ++at_;
        skipWhitespace();
        if (take(']')) return true;
        do {
            skipWhitespace();
            // In "[1,]" the bracket after the comma ends up in number(), which finds no digit and
            // fails.
            if (!value(depth)) return false;
            skipWhitespace();
        } while (take(','));
        return take(']');
    }

    bool literal(std::string_view word) {
        // Does not look past the word: "truex" is refused by the caller, which finds neither a
        // separator nor the end.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
    bool number() {
        take('-');
        if (take('0')) {
            // A leading zero must stand alone, so "01" is refused while "0", "-0" and "0.1" pass.
            if (isDigit(peek())) return false;
        } else if (digits() == 0) {
            return false;
        }
        if (take('.') && digits() == 0) return false;
        if (take('e') || take('E')) {
            // At most one sign is taken, so "1e+-2" fails for want of digits.
            if (!take('+')) take('-');
            if (digits() == 0) return false;
        }
        return true;
    }

    bool string() {
        ++at_;
        while (at_ < text_.size()) {
            // Unsigned, because bytes from 0x80 up could be negative as plain char and would then
            // fail the test for control characters.
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte < 0x20) return false;
            if (byte == '\\') {
                if (!escape()) return false;
            } else if (!utf8Sequence()) {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    bool escape() {
        ++at_;
        if (at_ >= text_.size()) return false;
        const char kind = text_[at_++];
        if (kind != 'u') return std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos;
        uint32_t unit = 0;
        if (!hexUnit(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a trail surrogate with no lead
        if (unit < 0xD800 || unit > 0xDBFF) return true;
        uint32_t trail = 0;
        return literal("\\u") && hexUnit(trail) && trail >= 0xDC00 && trail <= 0xDFFF;
    }

    // Adds digits to the value passed in, so the caller must start it at 0; "00e9" gives 14 * 16 +
    // 9 = 233.
    bool hexUnit(uint32_t& unit) {
        if (at_ + 4 > text_.size()) return false;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
            unit = unit * 16 + digit;
        }
        return true;
    }

    // One well-formed UTF-8 sequence: no overlong form, no surrogate, nothing past U+10FFFF.
    bool utf8Sequence() {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        if (lead < 0x80) {
            ++at_;
            return true;
        }
        size_t length = 0;
        uint32_t codePoint = 0;
        uint32_t least = 0;
        // 0xC0 and 0xC1 could only begin overlong forms and bytes above 0xF4 only values past the
        // limit, so neither gets a branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1Fu;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0Fu;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07u;
            least = 0x10000;
        } else {
            return false;
        }
        if (at_ + length > text_.size()) return false;
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text_[at_ + i]);
            if ((next & 0xC0u) != 0x80u) return false;
            // Each following byte adds six bits: E2 82 AC gives 2, then 130, then 8364, which is
            // U+20AC.
            codePoint = (codePoint << 6) | (next & 0x3Fu);
        }
        at_ += length;
        // The lower bound catches overlong forms that the lead byte allows, such as E0 80 80,
        // which decodes to 0 and is below 0x800.
        return codePoint >= least && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
    }

    size_t digits() {
        const size_t first = at_;
        while (isDigit(peek())) ++at_;
        return at_ - first;
    }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // Returns a null character at the end, which no grammar rule accepts, so callers need no end
    // check of their own.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(char expected) {
        if (peek() != expected || at_ >= text_.size()) return false;
        ++at_;
        return true;
    }
    void skipWhitespace() {
        // Just the four blanks JSON allows; isspace would let form feeds and vertical tabs
        // through.
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // A view only, so the text must stay alive while the reader is in use.
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

bool StrictJson::isValid(std::string_view text) { return Reader(text).wholeValue(); }

}  // namespace numerale
