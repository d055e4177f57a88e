#pragma once

#include <string_view>

#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The alert that asks for the microphone: its texts and its closing animation.
class MicrophoneNotice : public ComponentOf<MicrophoneNotice, AlertPanel> {
  public:
    // Their texts' keys in the interface's catalog.
    static constexpr std::string_view kMessage = "microphone.message";
    static constexpr std::string_view kButtonCaption = "common.understood";

    MicrophoneNotice() : ComponentOf(kMessage, kButtonCaption) {}
};

}  // namespace numerale
