#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace numerale {

// Shows the permission dialog for as long as the microphone permission is missing, unless the learner put it
// aside; once the permission is granted the dialog goes and the check stops for the rest of the screen's
// life.
class MicrophonePermission : public ComponentOf<MicrophonePermission> {
  public:
    static constexpr std::string_view kMicrophonePermission = "android.permission.RECORD_AUDIO";

    ObjectRef dialog;

    void awake() override { checkPermission(); }
    void update() override { checkPermission(); }

    // Asks the learner; the answer is seen by the check of a later frame.
    void askPermission();
    // The learner goes on without the microphone for now: the dialog closes (with its alert's animation, if
    // it is one) and is not shown again on this screen.
    void putAside();

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void checkPermission();

    bool putAside_ = false;
};

}  // namespace numerale
