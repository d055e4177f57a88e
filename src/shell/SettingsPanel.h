#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/StoredKeys.h"
#include "platform/engine/ComponentRef.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Slider.h"

namespace numerale {

// The settings panel: applies the stored volumes, the music's to the second audio source of "SFX" and the
// sounds' (the clicks, and the activities' right and wrong) to its own, opens and closes, stores new volumes
// and opens the device's voice settings. With both at 0 the app is silent; what it says is the voice's.
class SettingsPanel : public ComponentOf<SettingsPanel> {
  public:
    static constexpr std::string_view kVolumeKey = StoredKeys::musicVolume;
    static constexpr std::string_view kSoundsVolumeKey = StoredKeys::soundsVolume;
    static constexpr float kDefaultVolume = 1.0f;
    static constexpr float kPanelSeconds = 0.4f;

    // The audio sources of "SFX" and its shown descendants, its own first, then depth first.
    std::vector<ComponentRef<AudioSource>> sources;
    ComponentRef<Slider> musicSlider;
    ComponentRef<Slider> soundsSlider;  // the sounds'

    // A volume the sources can take: a finite value within 0 to 1; anything else (NaN, infinite) is no
    // volume at all, so the default.
    static float playableVolume(float value);
    // The sounds' stored volume, playable, which a screen gives the sources of its right and wrong.
    static float storedSoundsVolume(Engine& engine);
    // A volume in words for screen readers: "30 %".
    static std::string percentSpelled(const Catalog& texts, float volume);

    void awake() override;
    void open();
    // Opens with the slider at the stored volume, so that a volume moved but not saved is not shown again.
    void openAtStoredVolumes();
    void close();
    void save();
    void openVoiceSettings();
    void remapReferences(ReferenceRemap& remap) override;

  private:
    // The stored volume, playable: unreadable or non-finite stored text reads as no volume stored.
    static float storedVolume(Engine& engine, std::string_view key);
    // Each is playable already.
    void applyVolumes(float music, float sounds);
};

}  // namespace numerale
