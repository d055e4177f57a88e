#pragma once

#include <string_view>

namespace numerale {

struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // The preferred size of the text at this font size. With `wrapWidth` above 0 the text breaks between
    // words into lines no wider than that, where the words allow.
    virtual TextSize measure(std::string_view utf8Text, float fontSize, float wrapWidth = 0.0f) const = 0;
};

}  // namespace numerale
