#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/DeviceState.h"

namespace numerale {

// Records the sleep policy and the permission requests; tests answer a request with grant or revoke.
class HeadlessDeviceState : public DeviceState {
  public:
    void setSleepPolicy(SleepPolicy policy) override;
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;

    SleepPolicy sleepPolicy() const;
    // Every request, in order, repeats included.
    const std::vector<std::string>& permissionRequests() const;
    void grant(std::string_view permission);
    void revoke(std::string_view permission);

  private:
    SleepPolicy sleepPolicy_ = SleepPolicy::SystemSetting;
    std::vector<std::string> permissionRequests_;
    std::set<std::string, std::less<>> granted_;
};

}  // namespace numerale
