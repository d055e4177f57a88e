#include "progress/HeartController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void HeartController::popHeart() { engine().tweens().scale(*this, heartFull, {0, 0, 0}, kTransitionSeconds); }

void HeartController::remapReferences(ReferenceRemap& remap) { remap(heartFull); }

}  // namespace numerale
