#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace numerale {

// A test component that writes "<name>.<event>" into a shared journal for each call the engine makes, then
// runs `react` with the event's name, so that a test can act from inside any of them. With a pointer role it
// also takes part in hit testing.
class Recorder : public ComponentOf<Recorder> {
  public:
    Recorder(std::string recordedName, std::vector<std::string>* sharedJournal,
             PointerRole takesPointer = PointerRole::None)
        : name(std::move(recordedName)), journal(sharedJournal), role(takesPointer) {}

    std::string name;
    std::vector<std::string>* journal;
    PointerRole role;
    std::function<void(Recorder& self, std::string_view event)> react;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focus on" : "focus off"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause on" : "pause off"); }
    void onApplicationQuit() override { note("quit"); }

    PointerRole pointerRole() const override { return role; }
    void onPointerDown(const PointerEvent& /*event*/) override { note("down"); }
    void onPointerUp(const PointerEvent& /*event*/) override { note("up"); }
    void onPointerClick(const PointerEvent& /*event*/) override { note("click"); }
    void onPointerEnter(const PointerEvent& /*event*/) override { note("enter"); }
    void onPointerExit(const PointerEvent& /*event*/) override { note("exit"); }

  private:
    void note(std::string_view event) {
        journal->push_back(name + "." + std::string(event));
        if (react) react(*this, event);
    }
};

// The entries of `journal` that end with ".<event>", in order.
inline std::vector<std::string> entriesOf(const std::vector<std::string>& journal, std::string_view event) {
    std::vector<std::string> found;
    const std::string suffix = "." + std::string(event);
    for (const std::string& entry : journal) {
        if (entry.size() >= suffix.size() &&
            entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace numerale
