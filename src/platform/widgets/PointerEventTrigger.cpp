/*
 * Hands a remap on to the four pointer events; an event added later needs its own line.
 */
#include "platform/widgets/PointerEventTrigger.h"

namespace numerale {

void PointerEventTrigger::remapReferences(ReferenceRemap& remap) {
    onEnter.remapReferences(remap);
    onExit.remapReferences(remap);
    onDown.remapReferences(remap);
    onUp.remapReferences(remap);
}

}  // namespace numerale
