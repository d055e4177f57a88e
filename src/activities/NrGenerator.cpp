#include "activities/NrGenerator.h"

#include <utility>

#include "content/DrawItem.h"
#include "content/LoadingData.h"
#include "platform/engine/Engine.h"

namespace numerale {

void NrGenerator::start() {
    LoadingData::nrItemi = 0;
    LoadingData::missed.clear();
    for (std::string& key : LoadingData::categorii.keys()) functions.push_back(std::move(key));
    drill_ = LoadingData::drill;
    length_ = LoadingData::nrExercitii;
}

ExerciseItem NrGenerator::generateElement() {
    DrawnItem drawn = drawItem(engine().random(), {functions, currentDifficulties()});
    if (!drawn.category.empty()) categorieCurenta = drawn.category;
    return std::move(drawn.item);
}

std::optional<ExerciseItem> NrGenerator::nextItem() {
    if (drill_.empty()) {
        if (length_ != kWithoutEnd && drawn_ >= length_) return std::nullopt;
        ++drawn_;
        return generateElement();
    }
    if (drilled_ == drill_.size()) return std::nullopt;
    const MissedItem& next = drill_[drilled_++];
    categorieCurenta = next.category;
    return next.item;
}

}  // namespace numerale
