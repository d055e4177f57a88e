#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "content/LearningHistory.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Engine.h"
#include "progress/HistoryNotice.h"

namespace numerale {

struct Practice;

// Keeps the practice's `history` on the device, where other copies of the app (tabs) keep it too. It reads
// the stored text when the app starts (a missing one starts an empty history; the debug log says why of one
// it does not read), sets the day answers count on from the device's clock on each screen, and takes in what
// another copy stored since. It stores the answers recorded since they were last stored by adding them to
// the history stored at that moment, in one update of the store that no other copy's comes between: at a
// level's end (`saveLevel`), and when the app pauses or quits. One update is on its way at a time.
//
// What it cannot read it never overwrites: a text of a newer version (a copy of the app updated since wrote
// it) is left as it is, and this copy stores nothing more; any other is kept aside by the next update, which
// stores a new history in its place. Answers the store could not take (full, or turned off) stay in memory
// and go with the next update. The learner is told on the screen's HistoryNotice: of a text not read, of an
// app updated elsewhere, and of a level that could not be stored. One lives on the persistent sound object.
class HistoryKeeper : public ComponentOf<HistoryKeeper> {
  public:
    explicit HistoryKeeper(Practice& practice) : practice_(&practice) {}

    // The keeper of the app's persistent sound object, or none (a screen without one).
    static HistoryKeeper* of(Engine& engine);
    // The day the review counts on: the day answers given now are recorded on
    // (LearningHistory::dayToRecordOn) in `history`.
    static int32_t reviewDay(const LearningHistory& history, Engine& engine);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    // Stores the answers of the level that ended; the learner is told when they could not be.
    void saveLevel();
    // Takes in a history saved on another device (LearningHistory::takeIn) and stores it with the history
    // stored at that moment, as the answers of a level are; false when this copy stores nothing more (a newer
    // version keeps the history), and it is taken in here alone, for this visit.
    bool takeIn(LearningHistory other);
    // Where the learner is told from now on: the notice of the screen shown, which is told at once what was
    // waiting to be told.
    void tellOn(HistoryNotice& notice);

  private:
    // What the update on its way stores, for when it is done.
    struct Merge {
        LearningHistory history;
        size_t answers = 0;  // of the unstored ones, which it holds
        size_t takenIn = 0;  // of the histories taken in, which it holds
        std::string text;
    };

    void load();
    // Takes in the history another copy of the app stored, if it did.
    void takeInStored();
    void save(bool tellFailure);
    StoredTextChange changeFor(const std::optional<std::string>& stored);
    void finished(UpdateOutcome outcome, bool tellFailure);
    void tell(HistoryNotice::Kind kind);

    SceneLoadedSubscription subscription_;
    std::optional<std::string> lastSeen_;  // the stored text as this copy last read or stored it
    bool unreadable_ = false;              // what is stored could not be read: the next update keeps it aside
    bool readOnly_ = false;                // a newer version holds the store
    bool saving_ = false;
    // A save asked for while one was on its way, and whether it tells a failure.
    bool saveAgain_ = false;
    bool tellAgain_ = false;
    std::optional<Merge> merge_;
    std::vector<LearningHistory> takenIn_;  // from other devices, not stored yet
    ComponentRef<HistoryNotice> notice_;
    std::optional<HistoryNotice::Kind> untold_;
    Practice* practice_;
};

}  // namespace numerale
