#include "platform/services/web/WebHostActivity.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

namespace numerale {
namespace {

EM_JS(void, hostStartListening, (), { numeraleHost.recognition.start(); });
EM_JS(void, hostStopListening, (), { numeraleHost.recognition.stop(); });
EM_JS(void, hostCancelListening, (), { numeraleHost.recognition.cancel(); });
EM_JS(void, hostReportTaskFailure, (const char* message), { console.warn(UTF8ToString(message)); });

HostError notHeld() { return HostError{"the handle is not held"}; }

}  // namespace

HostResult<HostHandle> WebHostActivity::handOut() {
    if (++lastHandle_ == 0) ++lastHandle_;  // 0 is never handed out
    held_.insert(lastHandle_);
    return HostHandle{lastHandle_};
}

HostResult<HostHandle> WebHostActivity::acquirePlayerClass() { return handOut(); }

HostResult<HostHandle> WebHostActivity::currentActivity(HostHandle playerClass) {
    if (!holds(playerClass)) return notHeld();
    return handOut();
}

HostResult<HostValue> WebHostActivity::callMethod(HostHandle activity, std::string_view method,
                                                  const HostValues& /*args*/) {
    if (!holds(activity)) return notHeld();
    if (method == "StartListening") {
        hostStartListening();
    } else if (method == "StopListening") {
        hostStopListening();
    } else if (method == "CancelListening") {
        hostCancelListening();
    } else {
        return HostError{"the page has no method " + std::string(method)};
    }
    return HostValue{};
}

HostStatus WebHostActivity::runOnUiThread(HostHandle activity, Task task) {
    if (!holds(activity)) return notHeld();
    posted_.push_back(std::move(task));
    return {};
}

void WebHostActivity::release(HostHandle handle) { held_.erase(handle.value); }

void WebHostActivity::runPostedTasks() {
    for (size_t waiting = posted_.size(); waiting > 0 && !posted_.empty(); --waiting) {
        const Task task = std::move(posted_.front());
        posted_.pop_front();
        const HostStatus ran = task(*this);
        if (!ran.ok()) hostReportTaskFailure(("A posted call failed: " + ran.errorMessage()).c_str());
    }
}

}  // namespace numerale
