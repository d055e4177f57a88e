#include "progress/HistoryKeeper.h"

#include <optional>
#include <utility>

#include "content/LoadingData.h"
#include "platform/engine/Engine.h"

namespace numerale {

void HistoryKeeper::save(Engine& engine) {
    engine.preferenceStore().write(LearningHistory::kStoreKey, LoadingData::history.serialize());
}

void HistoryKeeper::awake() {
    load();
    LoadingData::historyDay = engine().device().today();
}

// A day that changes while the app runs counts from the next screen on: a level's answers share one day.
void HistoryKeeper::onEnable() {
    subscription_ = engine().subscribeSceneLoaded(
        *this, [this](const std::string&) { LoadingData::historyDay = engine().device().today(); });
}

void HistoryKeeper::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void HistoryKeeper::onApplicationPause(bool paused) {
    if (paused) save(engine());
}

void HistoryKeeper::onApplicationQuit() { save(engine()); }

void HistoryKeeper::load() {
    LoadingData::history = LearningHistory();
    const std::optional<std::string> stored = engine().preferenceStore().read(LearningHistory::kStoreKey);
    if (!stored) {
        engine().log().log("No learning history stored: starting an empty one");
        return;
    }
    ParsedHistory parsed = LearningHistory::parse(*stored);
    if (!parsed.history) {
        engine().log().log("Stored learning history not read (" + parsed.problem +
                           "): starting an empty one");
        return;
    }
    LoadingData::history = std::move(*parsed.history);
}

}  // namespace numerale
