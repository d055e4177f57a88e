#include "shell/DiacriticeOptions.h"

#include "content/Categories.h"
#include "platform/engine/ReferenceRemap.h"
#include "shell/Captions.h"

namespace numerale {

void DiacriticeOptions::start() {
    setCaption(msg, "NUMĂR VIEȚI:");
    setCaption(fractii, Categories::shownName(CategoryKeys::fractii));
}

void DiacriticeOptions::remapReferences(ReferenceRemap& remap) {
    remap(msg);
    remap(fractii);
}

}  // namespace numerale
