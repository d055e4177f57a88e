#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace numerale {

// Persistent text under a key; Preferences gives the values their types.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, std::string_view value) = 0;
};

}  // namespace numerale
