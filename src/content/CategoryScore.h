#pragma once

#include <cstdint>

namespace numerale {

// The score of one category in the current level. `rightFirstTry` never exceeds `presented`: an item is
// counted in `presented` when it is presented and can add to `rightFirstTry` at most once afterwards.
struct CategoryScore {
    CategoryScore(int32_t right, int32_t presentedCount) : rightFirstTry(right), presented(presentedCount) {}

    int32_t rightFirstTry;  // items answered right with no wrong answer before it
    int32_t presented;      // items presented
};

}  // namespace numerale
