/*
 * Turns each call to the audio interface into one entry of a shared list, with neutral values for
 * whatever the call lacks.
 */
#include "platform/services/headless/HeadlessAudioOutput.h"

namespace numerale {

void HeadlessAudioOutput::play(uint32_t source, const AudioClip& clip, float volume, bool loop) {
    calls_.push_back(Call{"play", source, clip.name, volume, loop});
}

void HeadlessAudioOutput::playOnce(uint32_t source, const AudioClip& clip, float volume) {
    calls_.push_back(Call{"playOnce", source, clip.name, volume, false});
}

void HeadlessAudioOutput::pause(uint32_t source) { calls_.push_back(Call{"pause", source, "", 0.0f, false}); }

void HeadlessAudioOutput::setVolume(uint32_t source, float volume) {
    calls_.push_back(Call{"setVolume", source, "", volume, false});
}

// Refers to the live list, so later calls show up in it and clear empties it.
const std::vector<HeadlessAudioOutput::Call>& HeadlessAudioOutput::calls() const { return calls_; }

void HeadlessAudioOutput::clear() { calls_.clear(); }

}  // namespace numerale
