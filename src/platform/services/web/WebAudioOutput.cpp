#include "platform/services/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

namespace numerale {
namespace {

EM_JS(void, hostPlay, (uint32_t source, const char* clip, float length, float volume, int loop, int once),
      { numeraleHost.audio.play(source, UTF8ToString(clip), length, volume, !!loop, !!once); });
EM_JS(void, hostPause, (uint32_t source), { numeraleHost.audio.pause(source); });
EM_JS(void, hostSetVolume, (uint32_t source, float volume),
      { numeraleHost.audio.setVolume(source, volume); });

}  // namespace

void WebAudioOutput::play(uint32_t source, const AudioClip& clip, float volume, bool loop) {
    hostPlay(source, clip.name.c_str(), clip.length, volume, loop ? 1 : 0, 0);
}

void WebAudioOutput::playOnce(uint32_t source, const AudioClip& clip, float volume) {
    hostPlay(source, clip.name.c_str(), clip.length, volume, 0, 1);
}

void WebAudioOutput::pause(uint32_t source) { hostPause(source); }

void WebAudioOutput::setVolume(uint32_t source, float volume) { hostSetVolume(source, volume); }

}  // namespace numerale
