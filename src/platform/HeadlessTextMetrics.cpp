#include "platform/HeadlessTextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace numerale {
namespace {

constexpr float kCodePointWidth = 0.5f;  // in font sizes
constexpr float kLineHeight = 1.2f;      // in font sizes

// Every byte that is not a continuation byte starts a code point: counting needs no decoding, and malformed
// text still gets a size.
bool startsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

}  // namespace

TextSize HeadlessTextMetrics::measure(std::string_view utf8Text, float fontSize) const {
    int32_t lines = 1;
    int32_t lineCodePoints = 0;
    int32_t longestLineCodePoints = 0;
    for (const char byte : utf8Text) {
        if (byte == '\n') {
            ++lines;
            lineCodePoints = 0;
        } else if (startsCodePoint(byte)) {
            ++lineCodePoints;
            longestLineCodePoints = std::max(longestLineCodePoints, lineCodePoints);
        }
    }
    return TextSize{static_cast<float>(longestLineCodePoints) * kCodePointWidth * fontSize,
                    static_cast<float>(lines) * kLineHeight * fontSize};
}

}  // namespace numerale
