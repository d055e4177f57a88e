#pragma once

#include <cstdint>
#include <string_view>

namespace numerale {

enum class SleepPolicy { NeverSleep, SystemSetting };

// The device's screen sleep and the user's permissions.
class DeviceState {
  public:
    virtual ~DeviceState() = default;
    virtual void setSleepPolicy(SleepPolicy policy) = 0;
    virtual bool hasPermission(std::string_view permission) const = 0;
    // Asks the user; the answer comes later, so hasPermission does not change at once.
    virtual void requestPermission(std::string_view permission) = 0;
    // Today in the device's own calendar and time zone: the days since 1 January 1970 there (negative before
    // it), or -1 when the clock gives no date at all.
    virtual int32_t today() const = 0;
    // Starts the app anew, in the version the device holds now (a browser reloads the page).
    virtual void restartApp() = 0;
};

}  // namespace numerale
