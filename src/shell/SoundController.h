#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Engine.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"

namespace numerale {

// The app's one sound object, "SFX": it outlives every screen load, makes the buttons of each screen click
// through its own audio source, and plays the background music outside the three activities.
class SoundController : public ComponentOf<SoundController> {
  public:
    AudioClip clickClip;
    ComponentRef<AudioSource> music;
    ObjectRef canvas;  // the current screen's "Canvas", whose buttons click

    SoundController() = default;
    SoundController(const SoundController&) = default;
    ~SoundController() override;

    // The live sound controller, or none. It reads as none once its component is gone, and a controller
    // of another engine does not count: each engine (each run of the app) gets its own sound object.
    static SoundController* instance(const Engine& engine);

    // Starts the background music unless it is playing.
    void playMusic();
    void onScreenLoaded(const std::string& scene);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(ReferenceRemap& remap) override;

  private:
    // Adds the click to the buttons under the current screen's "Canvas", once per canvas.
    void addClicksToCanvas();

    static inline SoundController* instance_ = nullptr;
    SceneLoadedSubscription subscription_;
};

}  // namespace numerale
