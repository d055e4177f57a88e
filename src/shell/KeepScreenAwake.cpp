/*
 * Sets the device's sleep policy from the app's life-cycle notifications.
 */
#include "shell/KeepScreenAwake.h"

#include "platform/engine/Engine.h"

namespace numerale {

void KeepScreenAwake::start() { engine().device().setSleepPolicy(SleepPolicy::NeverSleep); }

// Focus and pause each set the policy without looking at the other, so the latest notification
// decides.
void KeepScreenAwake::onApplicationFocus(bool focused) {
    engine().device().setSleepPolicy(focused ? SleepPolicy::NeverSleep : SleepPolicy::SystemSetting);
}

void KeepScreenAwake::onApplicationPause(bool paused) {
    engine().device().setSleepPolicy(paused ? SleepPolicy::SystemSetting : SleepPolicy::NeverSleep);
}

void KeepScreenAwake::onApplicationQuit() {
    // The system setting is restored first, then the engine's time is logged as the running time.
    engine().device().setSleepPolicy(SleepPolicy::SystemSetting);
    const float seconds = static_cast<float>(engine().time());
    engine().log().log("Application ending after " + engine().numberFormat().general(seconds) + " seconds");
}

}  // namespace numerale
