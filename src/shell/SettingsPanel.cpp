#include "shell/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

float SettingsPanel::playableVolume(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : kDefaultVolume;
}

float SettingsPanel::storedSoundsVolume(Engine& engine) { return storedVolume(engine, kSoundsVolumeKey); }

std::string SettingsPanel::percentSpelled(const Catalog& texts, float volume) {
    return texts.format("settings.percent", {std::to_string(NumberFormat::roundHalfEven(volume * 100.0f))});
}

void SettingsPanel::awake() {
    sources.clear();
    for (AudioSource* found : engine().find("SFX").componentsInChildren<AudioSource>())
        sources.push_back(found);
    applyVolumes(storedVolume(engine(), kVolumeKey), storedSoundsVolume(engine()));
}

void SettingsPanel::open() {
    engine().tweens().scale(*this, object(), {1, 1, 1}, kPanelSeconds, Ease::InBack);
}

void SettingsPanel::openAtStoredVolumes() {
    if (Slider* volume = musicSlider.get()) volume->setValue(storedVolume(engine(), kVolumeKey));
    if (Slider* volume = soundsSlider.get()) volume->setValue(storedSoundsVolume(engine()));
    open();
}

void SettingsPanel::close() {
    engine().tweens().scale(*this, object(), {0, 0, 0}, kPanelSeconds, Ease::InBack);
}

// What is stored is what plays, so the next build of the panel applies the same volumes.
void SettingsPanel::save() {
    float music = storedVolume(engine(), kVolumeKey);
    float sounds = storedSoundsVolume(engine());
    for (const auto& [shown, key, saved] : {std::tuple{musicSlider.get(), kVolumeKey, &music},
                                            std::tuple{soundsSlider.get(), kSoundsVolumeKey, &sounds}}) {
        if (shown == nullptr) continue;
        *saved = playableVolume(shown->value());
        engine().preferences().setFloat(key, *saved);
    }
    applyVolumes(music, sounds);
    close();
}

void SettingsPanel::openVoiceSettings() { engine().speech().openSettings(); }

float SettingsPanel::storedVolume(Engine& engine, std::string_view key) {
    return playableVolume(engine.preferences().getFloat(key, kDefaultVolume));
}

// The second source plays the music, the first the clicks; a source that is not there has nothing to set.
void SettingsPanel::applyVolumes(float music, float sounds) {
    for (const auto& [place, volume] : {std::pair{size_t{0}, sounds}, std::pair{size_t{1}, music}}) {
        if (place >= sources.size()) continue;
        if (AudioSource* controlled = sources[place].get()) controlled->setVolume(volume);
    }
}

void SettingsPanel::remapReferences(ReferenceRemap& remap) {
    remap(sources);
    remap(musicSlider);
    remap(soundsSlider);
}

}  // namespace numerale
