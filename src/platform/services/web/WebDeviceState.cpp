#include "platform/services/web/WebDeviceState.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace numerale {
namespace {

EM_JS(void, hostKeepScreenAwake, (int awake), { numeraleHost.device.keepScreenAwake(!!awake); });
EM_JS(int, hostHasPermission, (const char* permission),
      { return numeraleHost.device.hasPermission(UTF8ToString(permission)) ? 1 : 0; });
EM_JS(void, hostRequestPermission, (const char* permission),
      { numeraleHost.device.requestPermission(UTF8ToString(permission)); });

// The local date's days since 1970, counted in UTC so that no daylight-saving hour moves it; -1 for a clock
// that gives no date (one beyond what a date can hold).
EM_JS(int, hostToday, (), {
    const now = new Date();
    const day = Math.floor(Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / 86400000);
    return Number.isFinite(day) ? day : -1;
});
EM_JS(void, hostRestart, (), { location.reload(); });
// A text comes by its length, so that a NUL in it is kept.
EM_JS(void, hostOfferFile, (const char* name, const char* text, size_t length),
      { numeraleHost.device.offerFile(UTF8ToString(name), UTF8ToString(text, length)); });
// The languages joined by ",", in memory the program frees.
EM_JS(char*, hostPreferredLanguages, (), {
    const text = numeraleHost.device.preferredLanguages().join(',');
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, hostShowLanguage, (const char* code), { numeraleHost.device.showLanguage(UTF8ToString(code)); });
EM_JS(void, hostChooseFile, (const char* receiver, size_t mostBytes),
      { numeraleHost.device.chooseFile(UTF8ToString(receiver), mostBytes); });

}  // namespace

void WebDeviceState::setSleepPolicy(SleepPolicy policy) {
    hostKeepScreenAwake(policy == SleepPolicy::NeverSleep ? 1 : 0);
}

bool WebDeviceState::hasPermission(std::string_view permission) const {
    return hostHasPermission(std::string(permission).c_str()) != 0;
}

int32_t WebDeviceState::today() const { return hostToday(); }

void WebDeviceState::restartApp() { hostRestart(); }

void WebDeviceState::offerFile(std::string_view name, std::string_view text) {
    hostOfferFile(std::string(name).c_str(), text.data(), text.size());
}

void WebDeviceState::chooseFile(std::string_view receiver, size_t mostBytes) {
    hostChooseFile(std::string(receiver).c_str(), mostBytes);
}

void WebDeviceState::requestPermission(std::string_view permission) {
    hostRequestPermission(std::string(permission).c_str());
}

std::vector<std::string> WebDeviceState::preferredLanguages() const {
    char* joined = hostPreferredLanguages();
    std::vector<std::string> languages;
    std::string_view rest = joined;
    while (!rest.empty()) {
        const size_t comma = std::min(rest.find(','), rest.size());
        if (comma > 0) languages.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    free(joined);
    return languages;
}

void WebDeviceState::showLanguage(std::string_view code) { hostShowLanguage(std::string(code).c_str()); }

}  // namespace numerale
