#include "platform/widgets/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace numerale {

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    engine().audio().setVolume(sourceNumber(), volume_);
}

void AudioSource::play() {
    playing_ = true;
    clipEndsAt_ = engine().time() + static_cast<double>(clip.length);
    engine().audio().play(sourceNumber(), clip, volume_, loop);
}

void AudioSource::playOnce(const AudioClip& once) {
    onceEndsAt_ = std::max(onceEndsAt_, engine().time() + static_cast<double>(once.length));
    engine().audio().playOnce(sourceNumber(), once, volume_);
}

void AudioSource::pause() {
    if (!playing_ && onceEndsAt_ <= engine().time()) return;
    playing_ = false;
    onceEndsAt_ = 0.0;
    engine().audio().pause(sourceNumber());
}

bool AudioSource::isPlaying() const {
    const double now = engine().time();
    return (playing_ && (loop || now < clipEndsAt_)) || now < onceEndsAt_;
}

}  // namespace numerale
