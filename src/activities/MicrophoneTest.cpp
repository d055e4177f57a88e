#include "activities/MicrophoneTest.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

void MicrophoneTest::CerePermisiunea() { engine().device().requestPermission(kMicrophonePermission); }

void MicrophoneTest::remapReferences(ReferenceRemap& remap) { remap(dialog); }

void MicrophoneTest::checkPermission() {
    if (!engine().device().hasPermission(kMicrophonePermission)) {
        dialog.setActive(true);
        return;
    }
    dialog.setActive(false);
    object().removeComponent(*this);
}

}  // namespace numerale
