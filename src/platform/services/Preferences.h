#pragma once

#include <string_view>

#include "platform/services/PreferenceStore.h"

namespace numerale {

// Typed preferences over a store of text.
class Preferences {
  public:
    explicit Preferences(PreferenceStore& store);

    // The stored number, or `fallback` when the stored text is absent or is not a finite float. The text must
    // be a decimal number as a whole once surrounding ASCII whitespace is trimmed: "", "abc", "1.5x",
    // hexadecimal
    // ("0x10", "0x1p3"), "nan", "inf" and numbers beyond the float range ("1e999") all give `fallback`. A
    // number too small for a float reads as the nearest float (0 or subnormal).
    float getFloat(std::string_view key, float fallback) const;
    // Stores text that reads back as exactly `value`. A NaN or infinite value is stored as text that reads
    // back as absent.
    void setFloat(std::string_view key, float value);

  private:
    PreferenceStore& store_;
};

}  // namespace numerale
