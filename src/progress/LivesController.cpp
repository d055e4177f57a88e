#include "progress/LivesController.h"

#include <algorithm>

#include "content/LoadingData.h"
#include "content/SavedLevel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/Accessible.h"
#include "progress/HeartController.h"

namespace numerale {

void LivesController::start() {
    if (LoadingData::nrLives > kLivesThatFitUnscaled) {
        if (HorizontalLayout* row = layoutGroup.get()) row->controlChildWidth = true;
    }
    for (int32_t life = 0; life < LoadingData::nrLives; ++life) {
        const ObjectRef copy = engine().instantiate(heart, container);
        copy.setActive(true);
        hearts.push_back(copy);
    }
    indexer = LoadingData::nrLives - 1;
    // A level resumed after a reload has the lives it had left, at least one.
    if (const SavedLevel* saved = LoadingData::resumed.get()) {
        while (indexer + 1 > std::max(saved->livesLeft, 1)) {
            if (HeartController* gone = hearts[static_cast<size_t>(indexer)].getComponent<HeartController>())
                gone->popHeart();
            --indexer;
        }
    }
    nameForScreenReaders();
}

std::string LivesController::spokenName() const {
    return "Vieți: " + std::to_string(std::max(indexer + 1, 0)) + " din " +
           std::to_string(LoadingData::nrLives);
}

void LivesController::nameForScreenReaders() {
    if (Accessible* row = container.getComponent<Accessible>()) row->name = spokenName();
}

void LivesController::loseLife() {
    if (indexer < 0) return;
    if (HeartController* last = hearts[static_cast<size_t>(indexer)].getComponent<HeartController>()) {
        last->popHeart();
    }
    --indexer;
    nameForScreenReaders();
    if (indexer < 0) {
        if (LevelFinisher* summary = finisher.get()) summary->LevelFinished();
    }
}

void LivesController::remapReferences(ReferenceRemap& remap) {
    remap(heart);
    remap(container);
    remap(finisher);
    remap(hearts);
    remap(layoutGroup);
}

}  // namespace numerale
