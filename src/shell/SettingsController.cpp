#include "shell/SettingsController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "platform/text/NumberFormat.h"

namespace numerale {

float SettingsController::playableVolume(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : kDefaultVolume;
}

float SettingsController::storedSoundsVolume(Engine& engine) {
    return storedVolume(engine, kSoundsVolumeKey);
}

std::string SettingsController::percentSpelled(float volume) {
    return std::to_string(NumberFormat::roundHalfEven(volume * 100.0f)) + " %";
}

void SettingsController::awake() {
    source.clear();
    for (AudioSource* found : engine().find("SFX").componentsInChildren<AudioSource>())
        source.push_back(found);
    applyVolumes(storedVolume(engine(), kVolumeKey), storedSoundsVolume(engine()));
}

void SettingsController::Open() {
    engine().tweens().scale(*this, object(), {1, 1, 1}, kPanelSeconds, Ease::InBack);
}

void SettingsController::OpenAtStoredVolume() {
    if (Slider* volume = slider.get()) volume->setValue(storedVolume(engine(), kVolumeKey));
    if (Slider* volume = soundsSlider.get()) volume->setValue(storedSoundsVolume(engine()));
    Open();
}

void SettingsController::Close() {
    engine().tweens().scale(*this, object(), {0, 0, 0}, kPanelSeconds, Ease::InBack);
}

// What is stored is what plays, so the next build of the panel applies the same volumes.
void SettingsController::Save() {
    float music = storedVolume(engine(), kVolumeKey);
    float sounds = storedSoundsVolume(engine());
    for (const auto& [shown, key, saved] : {std::tuple{slider.get(), kVolumeKey, &music},
                                            std::tuple{soundsSlider.get(), kSoundsVolumeKey, &sounds}}) {
        if (shown == nullptr) continue;
        *saved = playableVolume(shown->value());
        engine().preferences().setFloat(key, *saved);
    }
    applyVolumes(music, sounds);
    Close();
}

void SettingsController::OpenTTS() { engine().speech().openSettings(); }

float SettingsController::storedVolume(Engine& engine, std::string_view key) {
    return playableVolume(engine.preferences().getFloat(key, kDefaultVolume));
}

// The second source plays the music, the first the clicks; a source that is not there has nothing to set.
void SettingsController::applyVolumes(float music, float sounds) {
    for (const auto& [place, volume] : {std::pair{size_t{0}, sounds}, std::pair{size_t{1}, music}}) {
        if (place >= source.size()) continue;
        if (AudioSource* controlled = source[place].get()) controlled->setVolume(volume);
    }
}

void SettingsController::remapReferences(ReferenceRemap& remap) {
    remap(source);
    remap(slider);
    remap(soundsSlider);
}

}  // namespace numerale
