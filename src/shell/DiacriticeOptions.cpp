#include "shell/DiacriticeOptions.h"

#include "platform/engine/ReferenceRemap.h"
#include "shell/Captions.h"

namespace numerale {

void DiacriticeOptions::start() { setCaption(msg, "Numărul de vieți"); }

void DiacriticeOptions::remapReferences(ReferenceRemap& remap) { remap(msg); }

}  // namespace numerale
