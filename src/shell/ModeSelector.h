#pragma once

#include "platform/engine/Component.h"
#include "shell/StepSelector.h"

namespace numerale {

struct Practice;

// The presentation mode selector: "Auzit", "Scris", "Amândouă". The set-up screen opens with the mode chosen
// last.
class ModeSelector : public ComponentOf<ModeSelector, StepSelector> {
  public:
    explicit ModeSelector(Practice& practice);

    void start() override;

  private:
    void apply() override;

    Practice* practice_;
};

}  // namespace numerale
