#pragma once

#include "platform/services/PreferenceStore.h"

namespace numerale {

// The page's local storage, each key under the app's own prefix; storage that the browser refuses (a private
// window, a full quota) reads as absent and drops writes.
class WebPreferenceStore : public PreferenceStore {
  public:
    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;
};

}  // namespace numerale
