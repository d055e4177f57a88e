#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "platform/widgets/AlertPanel.h"

namespace numerale {

// The notice that tells the learner, in one sentence, what became of the history kept on the device when it
// is not simply kept: a stored history that could not be read, a level that could not be stored, an app
// updated in another tab (whose history this one must not touch, and which a restart brings here). It shows
// what the history's keeper tells it: once its screen has started, it calls `whenStarted`, which the screen
// gives to hand it to the keeper.
class HistoryNotice : public ComponentOf<HistoryNotice, AlertPanel> {
  public:
    enum class Kind { Unreadable, Updated, Full, Refused };

    // Their texts' keys in the interface's catalog.
    static constexpr std::string_view kUnreadable = "history.unreadable";
    static constexpr std::string_view kUpdated = "history.updated";
    static constexpr std::string_view kFull = "history.full";
    static constexpr std::string_view kRefused = "history.refused";
    static constexpr std::string_view kButtonCaption = "common.understood";

    ObjectRef restartButton;  // shown for an app updated elsewhere
    std::function<void(HistoryNotice& notice)> whenStarted;

    HistoryNotice() : ComponentOf(kUnreadable, kButtonCaption) {}

    void start() override;
    // Shows the notice's sentence for `kind`.
    void tell(Kind kind);
    // Starts the app anew, in the version the device holds now.
    void restart();

    void remapReferences(ReferenceRemap& remap) override;
};

}  // namespace numerale
