#include "shell/DiacriticeActivityChoose.h"

#include "platform/engine/ReferenceRemap.h"
#include "shell/Captions.h"

namespace numerale {

void DiacriticeActivityChoose::start() {
    setCaption(vorbeste, "Vorbește");
    setCaption(intelege, "Înțelege");
}

void DiacriticeActivityChoose::remapReferences(ReferenceRemap& remap) {
    remap(vorbeste);
    remap(intelege);
}

}  // namespace numerale
