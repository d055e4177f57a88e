#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace numerale {

// Shows the permission dialog for as long as the microphone permission is missing; once it is granted the
// dialog goes and the check stops for the rest of the screen's life.
class MicrophoneTest : public ComponentOf<MicrophoneTest> {
  public:
    static constexpr std::string_view kMicrophonePermission = "android.permission.RECORD_AUDIO";

    ObjectRef dialog;

    void awake() override { checkPermission(); }
    void update() override { checkPermission(); }

    // Asks the learner; the answer is seen by the check of a later frame.
    void CerePermisiunea();

    void remapReferences(ReferenceRemap& remap) override;

  private:
    void checkPermission();
};

}  // namespace numerale
