#pragma once

#include <cstdint>
#include <deque>
#include <set>

#include "platform/services/HostActivity.h"

namespace numerale {

// The page as the activity that hears speech (web/recognition.js): its methods "StartListening",
// "StopListening" and "CancelListening" drive the browser's speech recognition, whose results come back as
// host messages. The page has no thread of its own for its user interface: posted tasks wait until the next
// frame, in the order posted, and the poster never waits for them.
class WebHostActivity : public HostActivity {
  public:
    HostResult<HostHandle> acquirePlayerClass() override;
    HostResult<HostHandle> currentActivity(HostHandle playerClass) override;
    HostResult<HostValue> callMethod(HostHandle activity, std::string_view method,
                                     const HostValues& args) override;
    HostStatus runOnUiThread(HostHandle activity, Task task) override;
    void release(HostHandle handle) override;

    // Runs what was posted before this frame, in order (what these tasks post waits for the next frame); a
    // task's failure goes to the console, since its poster has moved on.
    void runPostedTasks();

  private:
    HostResult<HostHandle> handOut();
    bool holds(HostHandle handle) const { return held_.count(handle.value) != 0; }

    std::set<uint32_t> held_;
    uint32_t lastHandle_ = 0;
    std::deque<Task> posted_;
};

}  // namespace numerale
