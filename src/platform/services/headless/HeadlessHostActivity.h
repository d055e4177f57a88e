#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/HostActivity.h"

namespace numerale {

// Records the posted calls, in order, for tests to read.
class HeadlessHostActivity : public HostActivity {
  public:
    void post(std::string_view call) override;

    const std::vector<std::string>& posted() const;
    void clear();

  private:
    std::vector<std::string> posted_;
};

}  // namespace numerale
