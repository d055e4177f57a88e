#include "platform/services/web/WebPreferenceStore.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace numerale {
namespace {

// A copy in the program's memory that the caller frees, its length in bytes in `length`, or null when nothing
// is stored. The length is given because a stored text may hold a NUL, which must reach the reader as stored
// rather than end the text there. (The body is JavaScript, which the C++ formatter must leave alone.)
// clang-format off
EM_JS(char*, hostReadPreference, (const char* key, uint32_t* length), {
    const text = numeraleHost.preferences.read(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    HEAPU32[length >> 2] = stringToUTF8(text, copy, size);
    return copy;
});
// clang-format on
EM_JS(void, hostWritePreference, (const char* key, const char* value),
      { numeraleHost.preferences.write(UTF8ToString(key), UTF8ToString(value)); });

}  // namespace

std::optional<std::string> WebPreferenceStore::read(std::string_view key) const {
    uint32_t length = 0;
    char* stored = hostReadPreference(std::string(key).c_str(), &length);
    if (stored == nullptr) return std::nullopt;
    std::string text(stored, length);
    std::free(stored);
    return text;
}

void WebPreferenceStore::write(std::string_view key, std::string_view value) {
    hostWritePreference(std::string(key).c_str(), std::string(value).c_str());
}

}  // namespace numerale
