#include "activities/MicrophoneTest.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/AlertPanel.h"

namespace numerale {

void MicrophoneTest::CerePermisiunea() { engine().device().requestPermission(kMicrophonePermission); }

void MicrophoneTest::Later() {
    putAside_ = true;
    if (AlertPanel* alert = dialog.getComponent<AlertPanel>()) {
        alert->Close();
    } else {
        dialog.setActive(false);
    }
}

void MicrophoneTest::remapReferences(ReferenceRemap& remap) { remap(dialog); }

void MicrophoneTest::checkPermission() {
    if (!engine().device().hasPermission(kMicrophonePermission)) {
        if (!putAside_) dialog.setActive(true);
        return;
    }
    dialog.setActive(false);
    object().removeComponent(*this);
}

}  // namespace numerale
