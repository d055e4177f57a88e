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
// The value's bytes decoded whole, a NUL among them included.
EM_JS(void, hostWritePreference, (const char* key, const char* value, uint32_t length), {
    numeraleHost.preferences.write(UTF8ToString(key),
                                   new TextDecoder().decode(HEAPU8.subarray(value, value + length)));
});
EM_JS(void, hostUpdatePreference, (const char* key, uint32_t id),
      { numeraleHost.preferences.update(UTF8ToString(key), id); });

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
    hostWritePreference(std::string(key).c_str(), value.data(), static_cast<uint32_t>(value.size()));
}

void WebPreferenceStore::update(std::string_view key, Change change, Finished finished) {
    const uint32_t id = ++lastId_;
    pending_.emplace(id, Pending{std::move(change), std::move(finished)});
    hostUpdatePreference(std::string(key).c_str(), id);
}

const WebPreferenceStore::ChangeAnswer& WebPreferenceStore::change(uint32_t id,
                                                                   const std::optional<std::string>& stored) {
    answer_ = {};
    const auto found = pending_.find(id);
    if (found == pending_.end() || !found->second.change) return answer_;
    StoredTextChange made = found->second.change(stored);
    found->second.change = nullptr;  // asked once
    const bool replaces = made.replacement.has_value();
    replacement_ = std::move(made.replacement).value_or(std::string());
    answer_ = {replaces ? 1u : 0u, made.keepStoredAside ? 1u : 0u,
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(replacement_.data())),
               static_cast<uint32_t>(replacement_.size())};
    return answer_;
}

void WebPreferenceStore::finish(uint32_t id, UpdateOutcome outcome) {
    const auto found = pending_.find(id);
    if (found == pending_.end()) return;
    ended_.emplace_back(std::move(found->second.finished), outcome);
    pending_.erase(found);
}

void WebPreferenceStore::runFinished() {
    std::vector<std::pair<Finished, UpdateOutcome>> ended;
    ended.swap(ended_);
    for (auto& [finished, outcome] : ended) finished(outcome);
}

}  // namespace numerale
