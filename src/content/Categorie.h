#pragma once

#include <cstdint>

namespace numerale {

// The score of one category in the current level. `curent` never exceeds `maxim`: an item is counted in
// `maxim` when it is presented and can add to `curent` at most once afterwards.
struct Categorie {
    Categorie(int32_t curentValue, int32_t maximValue) : curent(curentValue), maxim(maximValue) {}

    int32_t curent;  // items answered right with no wrong answer before it
    int32_t maxim;   // items presented
};

}  // namespace numerale
