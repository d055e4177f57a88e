#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    // Gives `text` to the user as a file named `name` to keep (a browser downloads it).
    virtual void offerFile(std::string_view name, std::string_view text) = 0;
    // Asks the user for a text file; what comes of it comes later, as a host message to the object
    // `receiver`: kFileChosen with the file's text (UTF-8, of at most `mostBytes` bytes, no NUL), or
    // kFileRefused with why (kFileTooLong, kFileNotText); nothing when the user chooses none.
    virtual void chooseFile(std::string_view receiver, size_t mostBytes) = 0;
    // The languages the user reads, most preferred first ("ro-RO", "en"): a language asked for in the app's
    // address first (a browser's "?lang=en"), then the browser's; none where the device says none.
    virtual std::vector<std::string> preferredLanguages() const { return {}; }
    // The interface now speaks the language `code` ("ro", "en"): the host writes its own texts in it.
    virtual void showLanguage(std::string_view code) { static_cast<void>(code); }

    static constexpr std::string_view kFileChosen = "FileChosen";
    static constexpr std::string_view kFileRefused = "FileRefused";
    static constexpr std::string_view kFileTooLong = "too long";
    static constexpr std::string_view kFileNotText = "not text";
};

}  // namespace numerale
