/*
 * Keeps preferences in memory; the interface's read and write go through raw and setRaw, so both
 * routes see the same values.
 */
#include "platform/services/headless/HeadlessPreferenceStore.h"

namespace numerale {

std::optional<std::string> HeadlessPreferenceStore::read(std::string_view key) const { return raw(key); }

void HeadlessPreferenceStore::write(std::string_view key, std::string_view value) { setRaw(key, value); }

void HeadlessPreferenceStore::setRaw(std::string_view key, std::string_view value) {
    // A later write under the same key replaces the earlier text.
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> HeadlessPreferenceStore::raw(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace numerale
