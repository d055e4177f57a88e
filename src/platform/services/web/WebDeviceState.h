#pragma once

#include "platform/services/DeviceState.h"

namespace numerale {

// The screen wake lock for the sleep policy, and the browser's permissions (the microphone for
// "android.permission.RECORD_AUDIO"), through the page's device host (web/device.js). The host keeps the
// permission's state up to date, so asking for it never waits. Today is the page's local date; a restart
// reloads the page. A file offered is downloaded; one asked for is chosen in the browser's file dialog.
class WebDeviceState : public DeviceState {
  public:
    void setSleepPolicy(SleepPolicy policy) override;
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;
    int32_t today() const override;
    void restartApp() override;
    void offerFile(std::string_view name, std::string_view text) override;
    void chooseFile(std::string_view receiver, size_t mostBytes) override;
    std::vector<std::string> preferredLanguages() const override;
    void showLanguage(std::string_view code) override;
};

}  // namespace numerale
