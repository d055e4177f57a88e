#pragma once

#include <string_view>

namespace numerale {

class Engine;

// The app's screens, as the screens' data builds them.
class AppScreens {
  public:
    // Where the app opens: the choice of an activity.
    static constexpr std::string_view kFirst = "Alege";

    static void registerAll(Engine& engine);
};

}  // namespace numerale
