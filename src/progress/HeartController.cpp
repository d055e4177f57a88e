#include "progress/HeartController.h"

#include "platform/Engine.h"
#include "platform/ReferenceRemap.h"

namespace numerale {

void HeartController::popHeart() { engine().tweens().scale(heartFull, {0, 0, 0}, kTransitionSeconds); }

void HeartController::restoreHeart() { engine().tweens().scale(heartFull, {1, 1, 1}, kTransitionSeconds); }

void HeartController::remapReferences(ReferenceRemap& remap) { remap(heartFull); }

}  // namespace numerale
