#pragma once

#include "platform/engine/Component.h"
#include "shell/ThreeStepSelector.h"

namespace numerale {

// The presentation mode selector: "Auzit", "Scris", "Amândouă". Every opening of the set-up screen starts
// from listening.
class ModeController : public ComponentOf<ModeController, ThreeStepSelector> {
  public:
    ModeController();

    void start() override { showCurrent(); }

  private:
    void apply() override;
};

}  // namespace numerale
