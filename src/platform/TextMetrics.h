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
    // The preferred size of the text at this font size.
    virtual TextSize measure(std::string_view utf8Text, float fontSize) const = 0;
};

}  // namespace numerale
