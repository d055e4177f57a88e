#pragma once

#include <string>
#include <string_view>

#include "shell/ScreenNames.h"

namespace numerale {

class Engine;

// The app's screens, as the screens' data builds them.
class AppScreens {
  public:
    // Where the app opens: the choice of an activity.
    static constexpr std::string_view kFirst = ScreenNames::choice;

    static void registerAll(Engine& engine);
    // The screen the app opens with: kFirst, or the activity of a level kept in the middle when the app last
    // went (which its screen then resumes, `LoadingData::resumed`).
    static std::string firstScreen(Engine& engine);
};

}  // namespace numerale
