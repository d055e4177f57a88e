#pragma once

#include "platform/engine/Component.h"
#include "platform/services/AudioClip.h"

namespace numerale {

// Plays clips through the engine's audio output. What plays, and until when, follows the engine's clock, so
// that `isPlaying` is the same on every backend.
class AudioSource : public ComponentOf<AudioSource> {
  public:
    AudioClip clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);

    void play();                           // the clip, from its start
    void playOnce(const AudioClip& once);  // over whatever plays
    void pause();
    bool isPlaying() const;

    void onDisable() override { pause(); }

  private:
    uint32_t sourceNumber() const { return id().index; }

    float volume_ = 1.0f;
    bool playing_ = false;
    double clipEndsAt_ = 0.0;
    double onceEndsAt_ = 0.0;
};

}  // namespace numerale
