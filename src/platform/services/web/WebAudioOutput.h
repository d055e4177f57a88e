#pragma once

#include "platform/services/AudioOutput.h"

namespace numerale {

// Sound through the page's audio host (web/audio.js), which synthesises each clip by its name and length.
class WebAudioOutput : public AudioOutput {
  public:
    void play(uint32_t source, const AudioClip& clip, float volume, bool loop) override;
    void playOnce(uint32_t source, const AudioClip& clip, float volume) override;
    void pause(uint32_t source) override;
    void setVolume(uint32_t source, float volume) override;
};

}  // namespace numerale
