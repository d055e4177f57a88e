#pragma once

#include <cstdint>

#include "content/CategoryScore.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

// The share of items answered right at the first try, in percent: in single precision, multiplying first,
// then rounded half to even (1 of 8 gives 12, 3 of 8 gives 38). The summary's stars, the chart's bars and the
// learning history's days all read it; callers skip what has no item.
inline int32_t firstTryPercentage(int32_t rightFirstTry, int32_t answered) {
    const float hundredfold = static_cast<float>(rightFirstTry) * 100.0f;
    return NumberFormat::roundHalfEven(static_cast<double>(hundredfold / static_cast<float>(answered)));
}

inline int32_t firstTryPercentage(const CategoryScore& score) {
    return firstTryPercentage(score.rightFirstTry, score.presented);
}

}  // namespace numerale
