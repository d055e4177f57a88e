#pragma once

#include <cstdint>

#include "content/Categorie.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

// The share of a category's items answered right at the first try, in percent: in single precision,
// multiplying first, then rounded half to even (1 of 8 gives 12, 3 of 8 gives 38). The summary's stars and
// the chart's bars both read it; callers skip a category with no item.
inline int32_t firstTryPercentage(const Categorie& score) {
    const float hundredfold = static_cast<float>(score.curent) * 100.0f;
    return NumberFormat::roundHalfEven(static_cast<double>(hundredfold / static_cast<float>(score.maxim)));
}

}  // namespace numerale
