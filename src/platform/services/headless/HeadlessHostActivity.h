#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/HostActivity.h"

namespace numerale {

// A host that hears nothing: it records the methods called on it, keeps posted tasks until the test runs
// them, and counts the handles it hands out and gets back. Any step can be made to fail once. It is strict
// about handles, as a foreign runtime would be fatal about them: a handle that is not held, of the wrong
// kind, or taken on the other thread makes the step fail, and releasing one that is not held is counted as a
// bad release.
class HeadlessHostActivity : public HostActivity {
  public:
    enum class Step { PlayerClass, CurrentActivity, Method, Post };

    // A host method that was called, in order; `failed` when the call reported an error.
    struct Call {
        std::string method;
        HostValues args;
        bool onUiThread = false;  // from a posted task
        bool failed = false;
    };

    HostResult<HostHandle> acquirePlayerClass() override;
    HostResult<HostHandle> currentActivity(HostHandle playerClass) override;
    HostResult<HostValue> callMethod(HostHandle activity, std::string_view method,
                                     const HostValues& args) override;
    HostStatus runOnUiThread(HostHandle activity, Task task) override;
    void release(HostHandle handle) override;

    // The next time `step` is taken it fails with `message`; the time after, it works again.
    void failNext(Step step, std::string message);

    // Runs the posted tasks, as the host's thread would: in the order posted, with the tasks that they post.
    // A task's failure is kept in `taskFailures`. Returns how many ran.
    int32_t runPostedTasks();
    int32_t pendingTasks() const;
    const std::vector<std::string>& taskFailures() const;

    const std::vector<Call>& calls() const;
    // The names of the methods that were called and did not fail, in order.
    std::vector<std::string> calledMethods() const;

    int32_t acquiredHandles() const { return acquired_; }
    int32_t releasedHandles() const { return released_; }
    int32_t heldHandles() const { return static_cast<int32_t>(held_.size()); }
    int32_t badReleases() const { return badReleases_; }

    // Forgets the recorded calls and task failures; handles, results and queued tasks stay.
    void clear();

  private:
    enum class Kind { PlayerClass, Activity };
    struct Held {
        Kind kind;
        bool takenOnUiThread;
    };

    // The failure asked for this step, consumed; none when it works.
    std::optional<HostError> takeFailure(Step step);
    std::optional<HostError> checkHeld(HostHandle handle, Kind kind) const;
    HostHandle handOut(Kind kind);

    std::map<Step, std::string> failures_;
    std::map<uint32_t, Held> held_;
    uint32_t lastHandle_ = 0;
    int32_t acquired_ = 0;
    int32_t released_ = 0;
    int32_t badReleases_ = 0;
    std::deque<Task> posted_;
    bool onUiThread_ = false;
    std::vector<Call> calls_;
    std::vector<std::string> taskFailures_;
};

}  // namespace numerale
