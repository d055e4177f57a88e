#pragma once

#include <string>
#include <string_view>

#include "shell/ScreenNames.h"

namespace numerale {

class Engine;
struct Practice;

// The app's screens, as the screens' data builds them.
class AppScreens {
  public:
    // Where the app opens: the choice of an activity.
    static constexpr std::string_view kFirst = ScreenNames::choice;

    // Every screen, each built with `practice`, which outlives the engine's screens.
    static void registerAll(Engine& engine, Practice& practice);
    // The screen the app opens with: kFirst, or the activity of a level kept in the middle when the app last
    // went (which its screen then resumes, the practice's `resumed`).
    static std::string firstScreen(Engine& engine, Practice& practice);
};

}  // namespace numerale
