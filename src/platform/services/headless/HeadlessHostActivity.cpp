/*
 * Plays the host on a single real thread, with a flag that says which of the two threads is being
 * acted out. Handles come from acquirePlayerClass, then currentActivity, and each is stored with
 * its kind and the flag's value, which later uses are checked against. Posted tasks wait in a
 * queue until runPostedTasks runs them with the flag set. Failures armed by failNext are used up
 * by the step they name.
 */
#include "platform/services/headless/HeadlessHostActivity.h"

#include <utility>

namespace numerale {

HostResult<HostHandle> HeadlessHostActivity::acquirePlayerClass() {
    if (auto failure = takeFailure(Step::PlayerClass)) return *failure;
    return handOut(Kind::PlayerClass);
}

HostResult<HostHandle> HeadlessHostActivity::currentActivity(HostHandle playerClass) {
    // Misuse is checked first, so a call with a bad handle leaves an armed failure waiting for the
    // next valid one.
    if (auto misuse = checkHeld(playerClass, Kind::PlayerClass)) return *misuse;
    if (auto failure = takeFailure(Step::CurrentActivity)) return *failure;
    return handOut(Kind::Activity);
}

HostResult<HostValue> HeadlessHostActivity::callMethod(HostHandle activity, std::string_view method,
                                                       const HostValues& args) {
    if (auto misuse = checkHeld(activity, Kind::Activity)) return *misuse;
    // Recorded before the armed failure is looked up, so a failed call is listed too, marked
    // below. A call refused for its handle is not listed.
    calls_.push_back(Call{std::string(method), args, onUiThread_, false});
    if (auto failure = takeFailure(Step::Method)) {
        calls_.back().failed = true;
        return *failure;
    }
    return HostValue{};
}

HostStatus HeadlessHostActivity::runOnUiThread(HostHandle activity, Task task) {
    if (auto misuse = checkHeld(activity, Kind::Activity)) return *misuse;
    if (auto failure = takeFailure(Step::Post)) return *failure;
    posted_.push_back(std::move(task));
    return {};
}

void HeadlessHostActivity::release(HostHandle handle) {
    const auto found = held_.find(handle.value);
    // Releasing from the other thread also counts as bad, and the handle then stays held.
    if (found == held_.end() || found->second.takenOnUiThread != onUiThread_) {
        ++badReleases_;
        return;
    }
    held_.erase(found);
    ++released_;
}

// Arming the same step again before it is taken replaces the message; the step still fails once.
void HeadlessHostActivity::failNext(Step step, std::string message) { failures_[step] = std::move(message); }

int32_t HeadlessHostActivity::runPostedTasks() {
    int32_t ran = 0;
    while (!posted_.empty()) {
        // Taken off the queue before it runs, because the task may post more; the loop runs those
        // as well.
        const Task task = std::move(posted_.front());
        posted_.pop_front();
        // While this is set, handles taken earlier outside a task are refused, so a task has to
        // acquire its own.
        onUiThread_ = true;
        const HostStatus status = task(*this);
        onUiThread_ = false;
        if (!status.ok()) taskFailures_.push_back(status.errorMessage());
        ++ran;
    }
    return ran;
}

int32_t HeadlessHostActivity::pendingTasks() const { return static_cast<int32_t>(posted_.size()); }

const std::vector<std::string>& HeadlessHostActivity::taskFailures() const { return taskFailures_; }

const std::vector<HeadlessHostActivity::Call>& HeadlessHostActivity::calls() const { return calls_; }

std::vector<std::string> HeadlessHostActivity::calledMethods() const {
    std::vector<std::string> names;
    for (const Call& made : calls_) {
        if (!made.failed) names.push_back(made.method);
    }
    return names;
}

void HeadlessHostActivity::clear() {
    calls_.clear();
    taskFailures_.clear();
}

std::optional<HostError> HeadlessHostActivity::takeFailure(Step step) {
    const auto found = failures_.find(step);
    if (found == failures_.end()) return std::nullopt;
    HostError failure{std::move(found->second)};
    failures_.erase(found);
    return failure;
}

std::optional<HostError> HeadlessHostActivity::checkHeld(HostHandle handle, Kind kind) const {
    const auto found = held_.find(handle.value);
    if (found == held_.end()) return HostError{"handle " + std::to_string(handle.value) + " is not held"};
    if (found->second.kind != kind)
        return HostError{"handle " + std::to_string(handle.value) + " is of another kind"};
    if (found->second.takenOnUiThread != onUiThread_) {
        return HostError{"handle " + std::to_string(handle.value) + " was taken on another thread"};
    }
    return std::nullopt;
}

HostHandle HeadlessHostActivity::handOut(Kind kind) {
    // Incremented before use, so the first handle is 1 and 0 stays free to mean none.
    const HostHandle handle{++lastHandle_};
    held_[handle.value] = Held{kind, onUiThread_};
    ++acquired_;
    return handle;
}

}  // namespace numerale
