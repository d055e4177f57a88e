#pragma once

#include "platform/engine/ComponentRef.h"
#include "shell/CategorySwitch.h"
#include "shell/StepSelector.h"

namespace numerale {

struct Practice;

// A category row's difficulty selector: "UȘOR", "MEDIU", "GREU". It writes the difficulty of its row's
// category each time it is shown and at every step; it keeps its choice while the row is closed.
class DifficultySelector : public ComponentOf<DifficultySelector, StepSelector> {
  public:
    ComponentRef<CategorySwitch> controller;

    explicit DifficultySelector(Practice& practice);

    void onEnable() override { showCurrent(); }
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void apply() override;

    Practice* practice_;
};

}  // namespace numerale
