#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/widgets/AudioSource.h"
#include "platform/widgets/Slider.h"

namespace numerale {

// The settings panel: applies the stored volume to the second audio source of "SFX", opens and closes,
// stores a new volume and opens the device's voice settings.
class SettingsController : public ComponentOf<SettingsController> {
  public:
    static constexpr std::string_view kVolumeKey = "volume";
    static constexpr float kDefaultVolume = 1.0f;
    static constexpr float kPanelSeconds = 0.4f;

    // The audio sources of "SFX" and its shown descendants, its own first, then depth first.
    std::vector<ComponentRef<AudioSource>> source;
    ComponentRef<Slider> slider;

    // A volume the sources can take: a finite value within 0 to 1; anything else (NaN, infinite) is no
    // volume at all, so the default.
    static float playableVolume(float value);

    void awake() override;
    void Open();
    // Opens with the slider at the stored volume, so that a volume moved but not saved is not shown again.
    void OpenAtStoredVolume();
    void Close();
    void Save();
    void OpenTTS();
    void remapReferences(ReferenceRemap& remap) override;

  private:
    // The stored volume, playable: unreadable or non-finite stored text reads as no volume stored.
    float storedVolume() const;
    // `volume` is playable already.
    void applyVolume(float volume);
};

}  // namespace numerale
