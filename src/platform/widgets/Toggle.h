#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// A switch: a click flips it while it is interactable. `graphic` (a star, a tick) is shown while it is on.
class Toggle : public ComponentOf<Toggle> {
  public:
    ObjectRef graphic;
    UiEvent<bool> onValueChanged;
    bool interactable = true;
    std::string accessibleName;  // for screen readers, when no text inside the control says what it does

    bool isOn() const { return isOn_; }
    // Announces the change to `onValueChanged` when the value changes.
    void setIsOn(bool on);

    void awake() override { showGraphic(); }
    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerClick(const PointerEvent& event) override;
    void describe(SnapshotNode& node) const override;
    void remapReferences(ReferenceRemap& remap) override;

  private:
    void showGraphic() const;

    bool isOn_ = false;
};

}  // namespace numerale
