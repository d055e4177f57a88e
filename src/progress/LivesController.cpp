#include "progress/LivesController.h"

#include <algorithm>

#include "content/Practice.h"
#include "content/SavedLevel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Accessible.h"
#include "progress/Heart.h"

namespace numerale {

void LivesController::start() {
    if (practice_->lives > kLivesThatFitUnscaled) {
        if (HorizontalLayout* layout = rowLayout.get()) layout->controlChildWidth = true;
    }
    for (int32_t life = 0; life < practice_->lives; ++life) {
        const ObjectRef copy = engine().instantiate(heartTemplate, row);
        copy.setActive(true);
        hearts.push_back(copy);
    }
    lastFullHeart = practice_->lives - 1;
    // A level resumed after a reload has the lives it had left, at least one.
    if (const SavedLevel* saved = practice_->resumed.get()) {
        while (lastFullHeart + 1 > std::max(saved->livesLeft, 1)) {
            if (Heart* gone = hearts[static_cast<size_t>(lastFullHeart)].getComponent<Heart>()) gone->pop();
            --lastFullHeart;
        }
    }
    nameForScreenReaders();
}

std::string LivesController::spokenName() const {
    return engine().texts().format(
        "lives.left", {std::to_string(std::max(lastFullHeart + 1, 0)), std::to_string(practice_->lives)});
}

void LivesController::nameForScreenReaders() {
    if (Accessible* described = row.getComponent<Accessible>()) described->name = spokenName();
}

void LivesController::loseLife() {
    if (lastFullHeart < 0) return;
    if (Heart* last = hearts[static_cast<size_t>(lastFullHeart)].getComponent<Heart>()) {
        last->pop();
    }
    --lastFullHeart;
    nameForScreenReaders();
    if (lastFullHeart < 0) {
        if (LevelSummary* shown = summary.get()) shown->show();
    }
}

void LivesController::remapReferences(ReferenceRemap& remap) {
    remap(heartTemplate);
    remap(row);
    remap(summary);
    remap(hearts);
    remap(rowLayout);
}

}  // namespace numerale
