#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace numerale {

struct Practice;

// Keeps what the learner chose on the set-up screen on the device (`SetUpChoice`), so that the set-up opens
// with it across levels and visits: it reads the kept choice into the practice when the app starts (nothing
// kept, or a damaged text, gives the set-up's first opening; each count is brought within what a level can
// run with), and writes it whenever the set-up screen is left, and when the app pauses or quits on it. The
// writing activity, which asks no ordinals, keeps the chosen categories that it cannot ask for the others.
// One lives on the persistent sound object.
class SetUpKeeper : public ComponentOf<SetUpKeeper> {
  public:
    explicit SetUpKeeper(Practice& practice) : practice_(&practice) {}

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

  private:
    // The set-up screen's categories and the rest of the choice, as the practice holds them now.
    void remember();
    void rememberOnTheSetUp();

    SceneLoadedSubscription subscription_;
    std::string screen_;  // the screen shown
    Practice* practice_;
};

}  // namespace numerale
