/*
 * Reduces a text to character classes byte by byte, without decoding UTF-8, while leadingOf
 * returns a view that lasts only as long as the caller's text.
 */
#include "content/WrittenShape.h"

namespace numerale {
namespace {

char classOf(char c) {
    if (c >= '0' && c <= '9') return 'd';
    // Where char is signed, a byte such as 0xC4 is negative and would fail this comparison without
    // the cast.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80) return 'a';
    return c;
}

}  // namespace

std::string WrittenShape::of(std::string_view written) {
    std::string shape;
    shape.reserve(written.size());
    for (const char c : written) shape += classOf(c);
    return shape;
}

std::string WrittenShape::notationOf(std::string_view written) {
    std::string notation;
    for (const char c : written) {
        const char kind = classOf(c);
        const bool run = kind == 'd' || kind == 'a';
        // Only digits and letters merge: "10::25" gives "d::d".
        if (!(run && !notation.empty() && notation.back() == kind)) notation += kind;
    }
    return notation;
}

std::string_view WrittenShape::leadingOf(std::string_view written) {
    const size_t digit = written.find_first_of("0123456789");
    if (digit != std::string_view::npos) return written.substr(digit, 1);
    return written.substr(0, written.empty() ? 0 : 1);
}

}  // namespace numerale
