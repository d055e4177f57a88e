#include "platform/services/Preferences.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace numerale {
namespace {

// The characters isspace accepts in the "C" locale, named here so that no locale is consulted.
constexpr std::string_view kWhitespace = " \t\n\v\f\r";

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

// setFloat writes decimal only, so a hexadecimal text is refused on every build alike, whatever the C
// library's strtof would make of it.
bool isHexadecimal(std::string_view number) {
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
    return number.size() >= 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X');
}

std::optional<float> parseFiniteFloat(std::string_view text) {
    const std::string number(trimmed(text));  // strtof needs a terminated string
    if (number.empty() || isHexadecimal(number)) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // A stop before the end covers trailing junk and any NUL inside the stored text.
    const bool readWholeText = end == number.c_str() + number.size();
    if (!readWholeText || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Nine significant digits are enough for any float to read back exactly.
std::string exactText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

}  // namespace

Preferences::Preferences(PreferenceStore& store) : store_(store) {}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const std::optional<std::string> stored = store_.read(key);
    if (!stored) return fallback;
    return parseFiniteFloat(*stored).value_or(fallback);
}

void Preferences::setFloat(std::string_view key, float value) { store_.write(key, exactText(value)); }

}  // namespace numerale
