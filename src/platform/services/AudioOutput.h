#pragma once

#include <cstdint>

#include "platform/services/AudioClip.h"

namespace numerale {

// The sound device. The engine numbers the sources and tracks, by its own clock, what plays and for how long;
// the output only makes the sound.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void play(uint32_t source, const AudioClip& clip, float volume, bool loop) = 0;
    // A one-shot that may overlap whatever the source is already playing.
    virtual void playOnce(uint32_t source, const AudioClip& clip, float volume) = 0;
    virtual void pause(uint32_t source) = 0;
    virtual void setVolume(uint32_t source, float volume) = 0;
};

}  // namespace numerale
