#pragma once

#include <string>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/Engine.h"
#include "platform/services/AudioClip.h"
#include "platform/widgets/AudioSource.h"

namespace numerale {

// The app's one sound object, "SFX": it outlives every screen load, makes the buttons of each screen click
// through its own audio source, and plays the background music outside the three activities.
class SFXController : public ComponentOf<SFXController> {
  public:
    AudioClip clip;
    ComponentRef<AudioSource> backgroundSource;
    ObjectRef canvas;  // the current screen's "Canvas", whose buttons click

    SFXController() = default;
    SFXController(const SFXController&) = default;
    ~SFXController() override;

    // The live sound controller, or none. It reads as none once its component is gone, and a controller
    // of another engine does not count: each engine (each run of the app) gets its own sound object.
    static SFXController* instance(const Engine& engine);

    // Starts the background music unless it is playing.
    void UpdateMusic();
    void OnLevelFinishedLoading(const std::string& scene);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void remapReferences(ReferenceRemap& remap) override;

  private:
    // Adds the click to the buttons under the current screen's "Canvas", once per canvas.
    void addClicksToCanvas();

    static inline SFXController* instance_ = nullptr;
    SceneLoadedSubscription subscription_;
};

}  // namespace numerale
