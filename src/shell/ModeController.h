#pragma once

#include "platform/engine/Component.h"
#include "shell/ThreeStepSelector.h"

namespace numerale {

// The presentation mode selector: "Auzit", "Scris", "Amândouă". The set-up screen opens with the mode chosen
// last.
class ModeController : public ComponentOf<ModeController, ThreeStepSelector> {
  public:
    ModeController();

    void start() override;

  private:
    void apply() override;
};

}  // namespace numerale
