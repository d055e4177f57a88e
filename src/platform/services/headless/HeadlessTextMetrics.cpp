#include "platform/services/headless/HeadlessTextMetrics.h"

#include <algorithm>
#include <cstdint>

namespace numerale {
namespace {

constexpr float kCodePointWidth = 0.5f;  // in font sizes
constexpr float kLineHeight = 1.2f;      // in font sizes

// Every byte that is not a continuation byte starts a code point: counting needs no decoding, and malformed
// text still gets a size.
int32_t codePoints(std::string_view text) {
    return static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    }));
}

struct Lines {
    int32_t count = 0;
    int32_t longest = 0;  // in code points

    void add(int32_t length) {
        ++count;
        longest = std::max(longest, length);
    }
};

// One paragraph (no '\n') broken at spaces into lines of at most `limit` code points; 0 is no limit.
void wrapParagraph(std::string_view paragraph, int32_t limit, Lines& lines) {
    if (limit == 0) {
        lines.add(codePoints(paragraph));
        return;
    }
    int32_t line = -1;  // none yet
    size_t start = 0;
    while (true) {
        const size_t space = paragraph.find(' ', start);
        const int32_t word = codePoints(paragraph.substr(start, space - start));
        if (line < 0) {
            line = word;
        } else if (line + 1 + word <= limit) {
            line += 1 + word;
        } else {
            lines.add(line);
            line = word;
        }
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    lines.add(line);
}

}  // namespace

TextSize HeadlessTextMetrics::measure(std::string_view utf8Text, float fontSize, float wrapWidth) const {
    const float codePointWidth = kCodePointWidth * fontSize;
    const int32_t limit = wrapWidth > 0.0f && codePointWidth > 0.0f
                              ? std::max(1, static_cast<int32_t>(wrapWidth / codePointWidth))
                              : 0;
    Lines lines;
    size_t start = 0;
    while (true) {
        const size_t newline = utf8Text.find('\n', start);
        wrapParagraph(utf8Text.substr(start, newline - start), limit, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return TextSize{static_cast<float>(lines.longest) * codePointWidth,
                    static_cast<float>(lines.count) * kLineHeight * fontSize};
}

}  // namespace numerale
