/*
 * Supplies a level's items in order, from a drill list or from random draws, and counts what it
 * hands out so that a saved level can continue at its place. start fixes the keys, drill and
 * length that nextItem then works from.
 */
#include "activities/ItemSource.h"

#include <utility>

#include "content/DrawItem.h"
#include "content/Practice.h"
#include "content/SavedLevel.h"
#include "platform/engine/Engine.h"

namespace numerale {

void ItemSource::start() {
    if (const SavedLevel* saved = practice_->resumed.get()) {
        // Comes before the copies below, which read the keys, drill and length from the practice
        // this call restores.
        saved->applyTo(*practice_);
        drawn_ = saved->drawnBefore;
        drilled_ = static_cast<size_t>(saved->drilledBefore);
        resumedItem_ = saved->asked;
    } else {
        practice_->startLevel();
    }
    for (std::string& key : practice_->scores.keys()) keys.push_back(std::move(key));
    drill_ = practice_->drill;
    length_ = practice_->levelLength;
}

// Leaves drawn_ alone, so drawing distractors here uses up none of the level's length.
ExerciseItem ItemSource::draw() {
    DrawnItem drawn = drawItem(engine().random(), {keys, practice_->difficulties});
    if (!drawn.category.empty()) category = drawn.category;
    return std::move(drawn.item);
}

std::optional<ExerciseItem> ItemSource::nextItem() {
    if (resumedItem_) {
        MissedItem asked = std::move(*resumedItem_);
        resumedItem_.reset();
        category = asked.category;
        // Restores the count that ExerciseTurn::saved took off; without it a drill would ask the
        // same item twice.
        if (drill_.empty()) {
            ++drawn_;
        } else {
            ++drilled_;
        }
        return std::move(asked.item);
    }
    if (drill_.empty()) {
        if (length_ != kWithoutEnd && drawn_ >= length_) return std::nullopt;
        ++drawn_;
        return draw();
    }
    if (drilled_ == drill_.size()) return std::nullopt;
    const MissedItem& next = drill_[drilled_++];
    category = next.category;
    return next.item;
}

}  // namespace numerale
