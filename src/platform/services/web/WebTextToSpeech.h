#pragma once

#include "platform/services/TextToSpeech.h"

namespace numerale {

// The browser's speech synthesis through the page's speech host (web/speech.js): the locale on every
// utterance, the voice and rate the learner chose in the host's voice settings.
class WebTextToSpeech : public TextToSpeech {
  public:
    void initialise(std::string_view locale) override;
    void speak(std::string_view text) override;
    void stop() override;
    void openSettings() override;
};

}  // namespace numerale
