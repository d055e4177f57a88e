#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/DeviceState.h"

namespace numerale {

// Records the sleep policy, the permission requests, the restarts, the files offered and the files asked
// for; tests answer a request with grant or revoke, move the clock with setToday, and send what a file chosen
// gives as the host would.
class HeadlessDeviceState : public DeviceState {
  public:
    void setSleepPolicy(SleepPolicy policy) override;
    bool hasPermission(std::string_view permission) const override;
    void requestPermission(std::string_view permission) override;
    int32_t today() const override;
    void restartApp() override { ++restarts_; }
    void offerFile(std::string_view name, std::string_view text) override;
    void chooseFile(std::string_view receiver, size_t mostBytes) override;
    // A Romanian reader's device unless a test gives other languages.
    std::vector<std::string> preferredLanguages() const override { return preferredLanguages_; }
    void setPreferredLanguages(std::vector<std::string> languages) {
        preferredLanguages_ = std::move(languages);
    }
    void showLanguage(std::string_view code) override { shownLanguage_ = code; }
    const std::string& shownLanguage() const { return shownLanguage_; }

    struct OfferedFile {
        std::string name;
        std::string text;
    };
    struct FileRequest {
        std::string receiver;
        size_t mostBytes;
    };
    const std::vector<OfferedFile>& offeredFiles() const { return offeredFiles_; }
    const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }

    SleepPolicy sleepPolicy() const;
    // Every request, in order, repeats included.
    const std::vector<std::string>& permissionRequests() const;
    void grant(std::string_view permission);
    void revoke(std::string_view permission);
    void setToday(int32_t day);
    int32_t restarts() const { return restarts_; }

    // 25 December 2026: a fixed day, so that a run does not depend on when it runs.
    static constexpr int32_t kDefaultToday = 20'812;

  private:
    SleepPolicy sleepPolicy_ = SleepPolicy::SystemSetting;
    std::vector<std::string> permissionRequests_;
    std::set<std::string, std::less<>> granted_;
    int32_t today_ = kDefaultToday;
    int32_t restarts_ = 0;
    std::vector<std::string> preferredLanguages_{"ro-RO"};
    std::string shownLanguage_;
    std::vector<OfferedFile> offeredFiles_;
    std::vector<FileRequest> fileRequests_;
};

}  // namespace numerale
