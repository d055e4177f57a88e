#include "shell/SettingsController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

float SettingsController::playableVolume(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : kDefaultVolume;
}

void SettingsController::awake() {
    source.clear();
    for (AudioSource* found : engine().find("SFX").componentsInChildren<AudioSource>())
        source.push_back(found);
    applyVolume(storedVolume());
}

void SettingsController::Open() {
    engine().tweens().scale(*this, object(), {1, 1, 1}, kPanelSeconds, Ease::InBack);
}

void SettingsController::OpenAtStoredVolume() {
    if (Slider* volume = slider.get()) volume->setValue(storedVolume());
    Open();
}

void SettingsController::Close() {
    engine().tweens().scale(*this, object(), {0, 0, 0}, kPanelSeconds, Ease::InBack);
}

// What is stored is what plays, so the next build of the panel applies the same volume.
void SettingsController::Save() {
    if (const Slider* volume = slider.get()) {
        const float saved = playableVolume(volume->value());
        engine().preferences().setFloat(kVolumeKey, saved);
        applyVolume(saved);
    }
    Close();
}

void SettingsController::OpenTTS() { engine().speech().openSettings(); }

float SettingsController::storedVolume() const {
    return playableVolume(engine().preferences().getFloat(kVolumeKey, kDefaultVolume));
}

// The second source is the one the setting controls; without it there is nothing to set.
void SettingsController::applyVolume(float volume) {
    if (source.size() < 2) return;
    if (AudioSource* controlled = source[1].get()) controlled->setVolume(volume);
}

void SettingsController::remapReferences(ReferenceRemap& remap) {
    remap(source);
    remap(slider);
}

}  // namespace numerale
