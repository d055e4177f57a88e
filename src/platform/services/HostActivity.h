#pragma once

#include <string_view>

namespace numerale {

// The host that hears speech. A call is posted to the host's own thread and never waited for, so its effect
// comes later, if at all.
class HostActivity {
  public:
    virtual ~HostActivity() = default;
    // call: "StartListening" or "StopListening".
    virtual void post(std::string_view call) = 0;
};

}  // namespace numerale
