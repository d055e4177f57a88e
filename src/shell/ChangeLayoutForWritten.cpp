#include "shell/ChangeLayoutForWritten.h"

#include "content/LoadingData.h"
#include "platform/engine/ReferenceRemap.h"
#include "shell/SceneNames.h"

namespace numerale {

void ChangeLayoutForWritten::awake() {
    if (LoadingData::sceneToLoad != SceneNames::scrie) return;
    nrAlegeri.destroy();
    for (const ObjectRef& row : unwritable) row.destroy();
}

void ChangeLayoutForWritten::remapReferences(ReferenceRemap& remap) {
    remap(nrAlegeri);
    remap(unwritable);
}

}  // namespace numerale
