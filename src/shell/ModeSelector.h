#pragma once

#include "platform/engine/Component.h"
#include "shell/StepSelector.h"

namespace numerale {

// The presentation mode selector: "Auzit", "Scris", "Amândouă". The set-up screen opens with the mode chosen
// last.
class ModeSelector : public ComponentOf<ModeSelector, StepSelector> {
  public:
    ModeSelector();

    void start() override;

  private:
    void apply() override;
};

}  // namespace numerale
