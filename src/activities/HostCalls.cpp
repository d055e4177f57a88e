#include "activities/HostCalls.h"

#include <utility>

namespace numerale {
namespace {

HostValues listOf(const HostCalls::Args& args) { return args ? *args : HostValues{}; }

// Takes the player class and the current activity, runs `step` on the activity, then gives back every handle
// it took, the activity first, whichever step failed.
template <typename Result, typename Step>
Result withActivity(HostActivity& host, Step&& step) {
    const HostResult<HostHandle> playerClass = host.acquirePlayerClass();
    if (!playerClass.ok()) return playerClass.error();
    const HostResult<HostHandle> activity = host.currentActivity(playerClass.value());
    if (!activity.ok()) {
        host.release(playerClass.value());
        return activity.error();
    }
    Result result = step(activity.value());
    host.release(activity.value());
    host.release(playerClass.value());
    return result;
}

}  // namespace

HostStatus HostCalls::call(HostActivity& host, std::string_view method, const Args& args) {
    return withActivity<HostResult<HostValue>>(
        host, [&](HostHandle activity) { return host.callMethod(activity, method, listOf(args)); });
}

HostStatus HostCalls::post(HostActivity& host, std::string_view method, Args args) {
    // The task carries only the method's name and its arguments; the host's thread takes handles of its own.
    HostActivity::Task task = [name = std::string(method), captured = std::move(args)](HostActivity& uiHost) {
        return call(uiHost, name, captured);
    };
    return withActivity<HostStatus>(
        host, [&](HostHandle activity) { return host.runOnUiThread(activity, std::move(task)); });
}

std::vector<std::string> HostCalls::splitAlternatives(std::string_view recognized) {
    std::vector<std::string> alternatives;
    size_t from = 0;
    for (size_t at = recognized.find(kAlternativeSeparator); at != std::string_view::npos;
         at = recognized.find(kAlternativeSeparator, from)) {
        alternatives.emplace_back(recognized.substr(from, at - from));
        from = at + 1;
    }
    alternatives.emplace_back(recognized.substr(from));
    return alternatives;
}

}  // namespace numerale
