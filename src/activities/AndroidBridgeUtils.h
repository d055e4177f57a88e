#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/HostActivity.h"

namespace numerale {

// Calls methods of the host activity, and the wire between the app and the host's speech recogniser: the
// host's callbacks reach the object named ANDROIDBRIDGE_GO_NAME, and recognition alternatives come joined by
// kAlternativeSeparator.
//
// Every call takes the host's two handles (the player class, then the current activity read from it) and
// gives back each one it took, the activity first, before it returns or fails, whichever step failed; no
// handle outlives the call. Failures come back as error values.
class AndroidBridgeUtils {
  public:
    AndroidBridgeUtils() = delete;

    static constexpr std::string_view ANDROIDBRIDGE_GO_NAME = "AndroidBridge";
    static constexpr char kAlternativeSeparator = '~';

    // A receiver of the host's final recognition results.
    class IAndroidBridge {
      public:
        virtual void OnResult(const std::string& recognizedResult) = 0;

      protected:
        ~IAndroidBridge() = default;
    };

    // The arguments of a host method: a list, or none at all (null), which the host gets as an empty list.
    using Args = std::optional<HostValues>;

    // An instance method of the host activity, at once, on the calling thread.
    static HostStatus AndroidCall(HostActivity& host, std::string_view method,
                                  const Args& args = HostValues{});
    // Posts AndroidCall of `method` with `args` to the host's user-interface thread and returns once it is
    // posted: only a failure to post comes back; the call itself runs later, with handles of its own.
    static HostStatus AndroidRunnableCall(HostActivity& host, std::string_view method,
                                          Args args = HostValues{});

    // The alternatives of a recognition result, in order: split at every separator, empty pieces kept,
    // nothing trimmed. "" is one empty alternative.
    static std::vector<std::string> splitAlternatives(std::string_view recognized);
};

}  // namespace numerale
