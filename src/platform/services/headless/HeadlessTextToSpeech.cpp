#include "platform/services/headless/HeadlessTextToSpeech.h"

namespace numerale {

void HeadlessTextToSpeech::initialise(std::string_view locale) {
    locale_ = std::string(locale);
    calls_.push_back(Call{"initialise", locale_});
}

void HeadlessTextToSpeech::speak(std::string_view text) {
    calls_.push_back(Call{"speak", std::string(text)});
}

void HeadlessTextToSpeech::stop() { calls_.push_back(Call{"stop", ""}); }

void HeadlessTextToSpeech::openSettings() { calls_.push_back(Call{"openSettings", ""}); }

const std::vector<HeadlessTextToSpeech::Call>& HeadlessTextToSpeech::calls() const { return calls_; }

std::vector<std::string> HeadlessTextToSpeech::spoken() const {
    std::vector<std::string> texts;
    for (const Call& call : calls_) {
        if (call.what == "speak") texts.push_back(call.text);
    }
    return texts;
}

std::string HeadlessTextToSpeech::locale() const { return locale_; }

void HeadlessTextToSpeech::clear() { calls_.clear(); }

}  // namespace numerale
