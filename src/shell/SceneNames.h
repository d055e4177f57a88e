#pragma once

#include <string_view>

namespace numerale {

// The screens whose names the program relies on, compared exactly.
struct SceneNames {
    static constexpr std::string_view mainMenu = "MainMenu";
    static constexpr std::string_view intelege = "intelege";
    static constexpr std::string_view scrie = "scrie";
    static constexpr std::string_view vorbeste = "vorbeste";
    static constexpr std::string_view progres = "Progres";

    // The three exercise screens, on which the background music pauses.
    static constexpr bool isActivity(std::string_view name) {
        return name == intelege || name == scrie || name == vorbeste;
    }
};

}  // namespace numerale
