#include "platform/services/web/WebTextToSpeech.h"

#include <emscripten/emscripten.h>

#include <string>

namespace numerale {
namespace {

EM_JS(void, hostInitialiseSpeech, (const char* locale),
      { numeraleHost.speech.initialise(UTF8ToString(locale)); });
EM_JS(void, hostSpeak, (const char* text), { numeraleHost.speech.speak(UTF8ToString(text)); });
EM_JS(void, hostStopSpeaking, (), { numeraleHost.speech.stop(); });
EM_JS(void, hostOpenSpeechSettings, (), { numeraleHost.speech.openSettings(); });

}  // namespace

void WebTextToSpeech::initialise(std::string_view locale) {
    hostInitialiseSpeech(std::string(locale).c_str());
}

void WebTextToSpeech::speak(std::string_view text) { hostSpeak(std::string(text).c_str()); }

void WebTextToSpeech::stop() { hostStopSpeaking(); }

void WebTextToSpeech::openSettings() { hostOpenSpeechSettings(); }

}  // namespace numerale
