#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// Keeps the screen awake while the app is in front and running, and gives the decision back to the device
// while it is in the background and once it quits.
class KeepScreenAwake : public ComponentOf<KeepScreenAwake> {
  public:
    void start() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
};

}  // namespace numerale
