#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/TextToSpeech.h"

namespace numerale {

// Speaks nothing: records every call, in order, for tests to read.
class HeadlessTextToSpeech : public TextToSpeech {
  public:
    // what: "initialise" (text is the locale), "speak" (text is what was said), "stop" or "openSettings"
    // (text empty).
    struct Call {
        std::string what;
        std::string text;
    };

    void initialise(std::string_view locale) override;
    void speak(std::string_view text) override;
    void stop() override;
    void openSettings() override;

    const std::vector<Call>& calls() const;
    // The texts of the speak calls, in order.
    std::vector<std::string> spoken() const;
    // The locale of the latest initialise, empty before any; clear keeps it.
    std::string locale() const;
    // Forgets the recorded calls.
    void clear();

  private:
    std::vector<Call> calls_;
    std::string locale_;
};

}  // namespace numerale
