#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/UiEvent.h"

namespace numerale {

// The press-and-hold speech button: the host listens while the learner holds it (from `onHeld` to
// `onLifted`, which the screen binds to the speaking activity), and a halo pulses around it. Only the pointer
// that pressed it counts, and only the learner's own release stops the listening: a release that the engine
// forces (the button hidden or disabled, the pointer cancelled) just ends the halo.
class SpeechButton : public ComponentOf<SpeechButton> {
  public:
    UiEvent<> onHeld;
    UiEvent<> onLifted;                              // by the learner's own release only
    ObjectRef halo;                                  // the halo, shown while the button is held
    float haloSpeed = 1.0f;                          // scale units per second
    float haloScale = 1.2f;                          // the top of the pulse
    std::string accessibleName = "speaking.button";  // its key in the interface's catalog
    float speed = 0.0f;
    float scale = 1.0f;

    void start() override;
    // The pulse, while the halo shows: up to just above haloScale, then between about haloScale - 0.1
    // and haloScale.
    void update() override;
    PointerRole pointerRole() const override { return PointerRole::Receives; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

    void stopHalo();
    // Drawn as a button, named for screen readers, so that a keyboard can hold it as a finger does.
    void describe(SnapshotNode& node) const override;

    void remapReferences(ReferenceRemap& remap) override;

  private:
    std::optional<int32_t> heldBy_;
};

}  // namespace numerale
