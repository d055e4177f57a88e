#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/HostActivity.h"

namespace numerale {

// Calls methods of the host activity, and the wire between the app and the host's speech recogniser: its
// recognition alternatives come joined by kAlternativeSeparator.
//
// Every call takes the host's two handles (the player class, then the current activity read from it) and
// gives back each one it took, the activity first, before it returns or fails, whichever step failed; no
// handle outlives the call. Failures come back as error values.
class HostCalls {
  public:
    HostCalls() = delete;

    static constexpr char kAlternativeSeparator = '~';

    // The arguments of a host method: a list, or none at all (null), which the host gets as an empty list.
    using Args = std::optional<HostValues>;

    // An instance method of the host activity, at once, on the calling thread.
    static HostStatus call(HostActivity& host, std::string_view method, const Args& args = HostValues{});
    // Posts call of `method` with `args` to the host's user-interface thread and returns once it is
    // posted: only a failure to post comes back; the call itself runs later, with handles of its own.
    static HostStatus post(HostActivity& host, std::string_view method, Args args = HostValues{});

    // The alternatives of a recognition result, in order: split at every separator, empty pieces kept,
    // nothing trimmed. "" is one empty alternative.
    static std::vector<std::string> splitAlternatives(std::string_view recognized);
};

}  // namespace numerale
