#include "platform/services/web/WebTextToSpeech.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/text/SpokenWords.h"

namespace numerale {
namespace {

EM_JS(void, hostInitialiseSpeech, (const char* locale),
      { numeraleHost.speech.initialise(UTF8ToString(locale)); });
// The text for the browser's voice, and its words for the app's own (platform/text/SpokenWords).
EM_JS(void, hostSpeak, (const char* text, const char* words),
      { numeraleHost.speech.speak(UTF8ToString(text), UTF8ToString(words).split(' ').filter(Boolean)); });
EM_JS(void, hostStopSpeaking, (), { numeraleHost.speech.stop(); });
EM_JS(void, hostOpenSpeechSettings, (), { numeraleHost.speech.openSettings(); });

}  // namespace

void WebTextToSpeech::initialise(std::string_view locale) {
    hostInitialiseSpeech(std::string(locale).c_str());
}

void WebTextToSpeech::speak(std::string_view text) {
    hostSpeak(std::string(text).c_str(), SpokenWords::joined(text).c_str());
}

void WebTextToSpeech::stop() { hostStopSpeaking(); }

void WebTextToSpeech::openSettings() { hostOpenSpeechSettings(); }

}  // namespace numerale
