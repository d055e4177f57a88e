#pragma once

#include "content/LoadingData.h"
#include "platform/engine/ComponentRef.h"
#include "shell/CategorySwitch.h"
#include "shell/StepSelector.h"

namespace numerale {

// A category row's difficulty selector: "UȘOR", "MEDIU", "GREU". It writes the difficulty of its row's
// category each time it is shown and at every step; it keeps its choice while the row is closed.
class DifficultySelector : public ComponentOf<DifficultySelector, StepSelector> {
  public:
    ComponentRef<CategorySwitch> controller;

    DifficultySelector();

    // The difficulty of a category key, or none for a key without one ("Ore", "Date", any other).
    static Difficulty* fieldOf(std::string_view key);

    void onEnable() override { showCurrent(); }
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void apply() override;
};

}  // namespace numerale
