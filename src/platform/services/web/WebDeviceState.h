#pragma once

#include "platform/services/DeviceState.h"

namespace numerale {

// The screen wake lock for the sleep policy, and the browser's permissions (the microphone for
// "android.permission.RECORD_AUDIO"), through the page's device host (web/device.js). The host keeps the
// permission's state up to date, so asking for it never waits. Today is the page's local date; a restart
// reloads the page.
class WebDeviceState : public DeviceState {
  public:
    void setSleepPolicy(SleepPolicy policy) override;
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;
    int32_t today() const override;
    void restartApp() override;
};

}  // namespace numerale
