/*
 * Pops a heart by tweening its `full` object down to scale zero.
 */
#include "progress/Heart.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void Heart::pop() { engine().tweens().scale(*this, full, {0, 0, 0}, kTransitionSeconds); }

void Heart::remapReferences(ReferenceRemap& remap) { remap(full); }

}  // namespace numerale
