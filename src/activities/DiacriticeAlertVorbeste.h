#pragma once

#include <string_view>

#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The alert that asks for the microphone: its texts, with their diacritics, and its closing animation.
class DiacriticeAlertVorbeste : public ComponentOf<DiacriticeAlertVorbeste, AlertPanel> {
  public:
    static constexpr std::string_view kMessage =
        "Această activitate are nevoie de microfon pentru a funcționa corect.\nTe rugăm să ne acorzi "
        "permisiunea!";
    static constexpr std::string_view kButtonCaption = "Am înțeles";

    DiacriticeAlertVorbeste() : ComponentOf(kMessage, kButtonCaption) {}
};

}  // namespace numerale
