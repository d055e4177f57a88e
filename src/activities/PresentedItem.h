#pragma once

#include <string>

#include "content/ExerciseItem.h"

namespace numerale {

class NrGenerator;

// The item an activity presents, with the category it is counted in.
struct PresentedItem {
    ExerciseItem item;
    std::string category;  // empty for the error item, which no category counts

    // One more item presented in the level (`LoadingData.nrItemi`), drawn from the generator, and one more
    // in its category's `maxim`.
    static PresentedItem drawNext(NrGenerator& generator);
};

}  // namespace numerale
