#pragma once

#include <string_view>

namespace numerale {

// The screens whose names the program relies on, compared exactly. A level kept on the device names its
// activity's screen, so these names never change.
struct ScreenNames {
    static constexpr std::string_view choice = "Alege";  // where the app opens: the choice of an activity
    static constexpr std::string_view setUp = "MainMenu";
    static constexpr std::string_view understanding = "intelege";
    static constexpr std::string_view writing = "scrie";
    static constexpr std::string_view speaking = "vorbeste";
    static constexpr std::string_view progress = "Progres";

    // The three exercise screens, on which the background music pauses.
    static constexpr bool isActivity(std::string_view name) {
        return name == understanding || name == writing || name == speaking;
    }
};

}  // namespace numerale
