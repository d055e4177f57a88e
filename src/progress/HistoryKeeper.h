#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace numerale {

// Keeps `LoadingData::history` on the device: it reads the stored text when the app starts (a missing,
// corrupt or older one starts an empty history, and the debug log says why), sets the day answers count on
// from the device's clock on each screen, and writes the history back when the app pauses or quits; the
// level's summary writes it too, through `save`. One lives on the persistent sound object.
class HistoryKeeper : public ComponentOf<HistoryKeeper> {
  public:
    // Writes the history under its key. The text never exceeds the store's limit, so a write never fails.
    static void save(Engine& engine);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

  private:
    void load();

    SceneLoadedSubscription subscription_;
};

}  // namespace numerale
