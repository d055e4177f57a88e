#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace numerale {

// What went wrong in a step of a call to the host.
struct HostError {
    std::string message;
};

// The outcome of a step that gives no value: success, or the error that stopped it.
class [[nodiscard]] HostStatus {
  public:
    HostStatus() = default;                                    // success
    HostStatus(HostError error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return !error_.has_value(); }
    // Empty on success.
    std::string errorMessage() const { return error_ ? error_->message : std::string(); }
    HostError error() const { return error_.value_or(HostError{}); }

  private:
    std::optional<HostError> error_;
};

// The outcome of a step that gives a value: the value, or the error that stopped it.
template <typename T>
class [[nodiscard]] HostResult : public HostStatus {
  public:
    HostResult(T value) : value_(std::move(value)) {}              // NOLINT(google-explicit-constructor)
    HostResult(HostError error) : HostStatus(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    // A default value when the step failed.
    const T& value() const { return value_; }

  private:
    T value_{};
};

// One of the host's own objects, held for the length of one call: the host hands it out, the caller gives it
// back with `release`. 0 is never handed out.
struct HostHandle {
    uint32_t value = 0;
    friend bool operator==(HostHandle a, HostHandle b) { return a.value == b.value; }
};

// A value passed to or returned by a host method; monostate is no value (a method without a result).
using HostValue = std::variant<std::monostate, bool, int32_t, double, std::string>;
using HostValues = std::vector<HostValue>;

// The host activity in which the app runs, reached the way a foreign runtime is: a handle to the class that
// exposes the activity, the current activity read from it, named methods called through that handle. Every
// step may fail, and says so as a value. Handles are valid only until released, and only on the thread that
// took them.
//
// The host has its own thread for its user interface. A task posted there runs later, after the posting call
// has returned, and posted tasks run in the order in which they were posted; the poster never waits for them.
// A browser host plays every part with the page's own objects and queues the tasks behind the current frame.
class HostActivity {
  public:
    // Work for the host's thread. It takes the host it runs on, so that it holds no handle, and reports how
    // it went; what becomes of a failure there is the host's business, since the poster has moved on.
    using Task = std::function<HostStatus(HostActivity& host)>;

    virtual ~HostActivity() = default;

    // The class through which the app reaches the activity it runs in.
    virtual HostResult<HostHandle> acquirePlayerClass() = 0;
    // The current activity, read from that class.
    virtual HostResult<HostHandle> currentActivity(HostHandle playerClass) = 0;
    // A method of the activity, by name: its result, monostate for a method that gives none.
    virtual HostResult<HostValue> callMethod(HostHandle activity, std::string_view method,
                                             const HostValues& args) = 0;
    // Posts `task` to the activity's user-interface thread and returns at once.
    virtual HostStatus runOnUiThread(HostHandle activity, Task task) = 0;
    virtual void release(HostHandle handle) = 0;
};

}  // namespace numerale
