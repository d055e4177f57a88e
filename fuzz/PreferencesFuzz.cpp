// Reading the stored volume back, whatever the preference store holds: a decimal number within the float
// range reads as that number, anything else as the fallback; what is read becomes a volume the sources can
// play, and storing it reads back the same.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/services/Preferences.h"
#include "platform/services/headless/HeadlessPreferenceStore.h"
#include "shell/SettingsPanel.h"

namespace numerale {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t digitsFrom(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
}

// [+-] digits [. digits] or [+-] . digits, then an optional [eE] [+-] digits: decimal notation only, as
// setFloat writes it; no hexadecimal, "inf" or "nan".
bool isDecimalNumber(std::string_view text) {
    size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t whole = digitsFrom(text, at);
    at += whole;
    size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        fraction = digitsFrom(text, at + 1);
        at += 1 + fraction;
    }
    if (whole + fraction == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const size_t digits = digitsFrom(text, exponent);
        if (digits == 0) return false;
        at = exponent + digits;
    }
    return at == text.size();
}

std::string_view withoutSurroundingWhitespace(std::string_view text) {
    constexpr std::string_view kWhitespace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
}

// Bit for bit, so that a NaN equals itself and -0 differs from 0.
bool sameFloat(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
}

void checkStoredText(const std::string& stored) {
    HeadlessPreferenceStore store;
    Preferences preferences(store);
    store.setRaw(SettingsPanel::kVolumeKey, stored);
    constexpr float kFallback = -7.5f;
    const float read = preferences.getFloat(SettingsPanel::kVolumeKey, kFallback);

    const std::string number(withoutSurroundingWhitespace(stored));
    const float parsed = std::strtof(number.c_str(), nullptr);
    const bool readable = isDecimalNumber(number) && std::isfinite(parsed);
    if (readable) {
        require(sameFloat(read, parsed), "a decimal number reads as itself");
    } else {
        require(sameFloat(read, kFallback), "any other text reads as the fallback");
    }

    const float volume = SettingsPanel::playableVolume(read);
    require(volume >= 0.0f && volume <= 1.0f, "a stored text gives a playable volume");
    preferences.setFloat(SettingsPanel::kVolumeKey, read);
    require(sameFloat(preferences.getFloat(SettingsPanel::kVolumeKey, kFallback), read),
            "a stored number reads back exactly");
}

// Any float at all, NaN and the infinities included, as a slider could hold it.
void checkVolume(float value) {
    const float volume = SettingsPanel::playableVolume(value);
    require(volume >= 0.0f && volume <= 1.0f, "any value gives a playable volume");
    if (std::isfinite(value) && value >= 0.0f && value <= 1.0f) {
        require(volume == value, "a playable value stays as it is");
    }

    HeadlessPreferenceStore store;
    Preferences preferences(store);
    preferences.setFloat(SettingsPanel::kVolumeKey, value);
    const float read = preferences.getFloat(SettingsPanel::kVolumeKey, 0.5f);
    require(std::isfinite(value) ? sameFloat(read, value) : read == 0.5f,
            "a finite float reads back exactly, any other as absent");
}

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto bits = input.ConsumeIntegral<uint32_t>();  // every float, NaNs and infinities included
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    numerale::checkVolume(value);
    numerale::checkStoredText(input.ConsumeRemainingBytesAsString());
    return 0;
}
