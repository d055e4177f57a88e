#pragma once

#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The alert that asks for the microphone: its texts, with their diacritics, and its closing animation.
class DiacriticeAlertVorbeste : public ComponentOf<DiacriticeAlertVorbeste> {
  public:
    static constexpr std::string_view kMessage =
        "Această activitate are nevoie de microfon pentru a funcționa corect. \n Te rugăm să ne acorzi "
        "permisiunea!";
    static constexpr std::string_view kButtonCaption = "Am înțeles";
    static constexpr float kCloseSeconds = 0.4f;

    ComponentRef<Label> msg;
    ComponentRef<Label> btn;

    // Each time the alert is shown.
    void onEnable() override;
    // Shrinks the alert away, then hides it.
    void Close();

    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
