#pragma once

#include <string_view>

#include "platform/services/TextMetrics.h"

namespace numerale {

// A fixed-pitch font that every build measures alike: each code point is 0.5 * fontSize wide and each line
// 1.2 * fontSize high. Lines split on '\n', so empty text is one empty line and a trailing '\n' starts
// another. Wrapping breaks at spaces, greedily; a word longer than the width gets a line of its own.
class HeadlessTextMetrics : public TextMetrics {
  public:
    TextSize measure(std::string_view utf8Text, float fontSize, float wrapWidth = 0.0f) const override;
};

}  // namespace numerale
