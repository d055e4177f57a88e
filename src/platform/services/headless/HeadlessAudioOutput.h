#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/AudioOutput.h"

namespace numerale {

// Makes no sound: records every call, in order, for tests to read.
class HeadlessAudioOutput : public AudioOutput {
  public:
    // what: "play", "playOnce", "pause" or "setVolume". A field the call does not carry stays empty, 0 or
    // false.
    struct Call {
        std::string what;
        uint32_t source;
        std::string clip;
        float volume;
        bool loop;
    };

    void play(uint32_t source, const AudioClip& clip, float volume, bool loop) override;
    void playOnce(uint32_t source, const AudioClip& clip, float volume) override;
    void pause(uint32_t source) override;
    void setVolume(uint32_t source, float volume) override;

    const std::vector<Call>& calls() const;
    void clear();

  private:
    std::vector<Call> calls_;
};

}  // namespace numerale
