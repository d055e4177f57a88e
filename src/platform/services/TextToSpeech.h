#pragma once

#include <string_view>

namespace numerale {

class TextToSpeech {
  public:
    virtual ~TextToSpeech() = default;
    // With the device's default speech engine.
    virtual void initialise(std::string_view locale) = 0;
    // Starts at once, dropping whatever is still queued.
    virtual void speak(std::string_view text) = 0;
    virtual void stop() = 0;
    // Opens the device's voice settings.
    virtual void openSettings() = 0;
};

}  // namespace numerale
