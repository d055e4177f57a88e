#pragma once

#include <string_view>

#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The alert that asks for the microphone: its texts, with their diacritics, and its closing animation.
class MicrophoneNotice : public ComponentOf<MicrophoneNotice, AlertPanel> {
  public:
    static constexpr std::string_view kMessage =
        "Această activitate are nevoie de microfon pentru a funcționa corect.\nTe rugăm să ne acorzi "
        "permisiunea!";
    static constexpr std::string_view kButtonCaption = "Am înțeles";

    MicrophoneNotice() : ComponentOf(kMessage, kButtonCaption) {}
};

}  // namespace numerale
