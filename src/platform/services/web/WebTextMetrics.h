#pragma once

#include "platform/services/TextMetrics.h"

namespace numerale {

// Text measured by the page in the app's own font (web/host.js), so that a label's preferred size is what the
// browser draws.
class WebTextMetrics : public TextMetrics {
  public:
    TextSize measure(std::string_view utf8Text, float fontSize, float wrapWidth = 0.0f) const override;
};

}  // namespace numerale
