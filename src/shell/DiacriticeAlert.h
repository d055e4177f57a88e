#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/Label.h"

namespace numerale {

// The notice shown when a level is started with no category selected: sets its texts each time it is
// shown, and closes itself.
class DiacriticeAlert : public ComponentOf<DiacriticeAlert> {
  public:
    static constexpr float kCloseSeconds = 0.4f;

    ComponentRef<Label> msg;
    ComponentRef<Label> btn;

    void onEnable() override;
    // Shrinks the notice away, then hides it.
    void Close();
    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
