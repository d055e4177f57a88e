#include "activities/NrGenerator.h"

#include <utility>

#include "content/DrawItem.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"

namespace numerale {

void NrGenerator::start() {
    LoadingData::nrItemi = 0;
    for (std::string& key : LoadingData::categorii.keys()) functions.push_back(std::move(key));
}

ExerciseItem NrGenerator::generateElement() {
    DrawnItem drawn = drawItem(engine().random(), {functions, currentDifficulties()});
    if (!drawn.category.empty()) categorieCurenta = drawn.category;
    return std::move(drawn.item);
}

}  // namespace numerale
