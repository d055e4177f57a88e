#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/PreferenceStore.h"

namespace numerale {

// Keeps the preferences in memory. setRaw and raw let tests plant and inspect the stored text directly.
class HeadlessPreferenceStore : public PreferenceStore {
  public:
    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;

    void setRaw(std::string_view key, std::string_view value);
    std::optional<std::string> raw(std::string_view key) const;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace numerale
