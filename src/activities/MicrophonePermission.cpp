/*
 * Checks the microphone permission on awake and on every update, switching the dialog on or off to
 * match, until the permission is granted.
 */
#include "activities/MicrophonePermission.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/widgets/AlertPanel.h"

namespace numerale {

void MicrophonePermission::askPermission() { engine().device().requestPermission(kMicrophonePermission); }

void MicrophonePermission::putAside() {
    // Without this flag the next update would activate the closing dialog again.
    putAside_ = true;
    if (AlertPanel* alert = dialog.getComponent<AlertPanel>()) {
        alert->close();
    } else {
        dialog.setActive(false);
    }
}

void MicrophonePermission::remapReferences(ReferenceRemap& remap) { remap(dialog); }

void MicrophonePermission::checkPermission() {
    if (!engine().device().hasPermission(kMicrophonePermission)) {
        if (!putAside_) dialog.setActive(true);
        return;
    }
    dialog.setActive(false);
    // Removing the component ends the per-frame check, so the dialog is hidden first.
    object().removeComponent(*this);
}

}  // namespace numerale
