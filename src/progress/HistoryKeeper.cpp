#include "progress/HistoryKeeper.h"

#include <cstddef>
#include <utility>

#include "content/Practice.h"
#include "platform/engine/Engine.h"

namespace numerale {

HistoryKeeper* HistoryKeeper::of(Engine& engine) { return engine.find("SFX").getComponent<HistoryKeeper>(); }

int32_t HistoryKeeper::reviewDay(const LearningHistory& history, Engine& engine) {
    return history.dayToRecordOn(engine.device().today());
}

void HistoryKeeper::awake() {
    load();
    practice_->historyDay = reviewDay(practice_->history, engine());
}

// A day that changes while the app runs counts from the next screen on: a level's answers share one day.
void HistoryKeeper::onEnable() {
    subscription_ = engine().subscribeSceneLoaded(*this, [this](const std::string&) {
        takeInStored();
        practice_->historyDay = reviewDay(practice_->history, engine());
    });
}

void HistoryKeeper::onDisable() { engine().unsubscribeSceneLoaded(subscription_); }

void HistoryKeeper::onApplicationPause(bool paused) {
    if (paused) save(false);
}

void HistoryKeeper::onApplicationQuit() { save(false); }

void HistoryKeeper::saveLevel() { save(true); }

bool HistoryKeeper::takeIn(LearningHistory other) {
    practice_->history.takeIn(other);
    if (readOnly_) return false;
    takenIn_.push_back(std::move(other));
    save(true);
    return true;
}

void HistoryKeeper::tellOn(HistoryNotice& notice) {
    notice_ = notice;
    if (untold_) tell(*std::exchange(untold_, std::nullopt));
}

void HistoryKeeper::load() {
    practice_->history = LearningHistory();
    lastSeen_ = engine().preferenceStore().read(LearningHistory::kStoreKey);
    if (!lastSeen_) {
        engine().log().log("No learning history stored: starting an empty one");
        return;
    }
    ParsedHistory parsed = LearningHistory::parse(*lastSeen_);
    if (parsed.history) {
        practice_->history = std::move(*parsed.history);
        return;
    }
    if (parsed.fault == HistoryFault::NewerVersion) {
        engine().log().log("Stored learning history not read (" + parsed.problem +
                           "): leaving it as it is, and storing nothing");
        readOnly_ = true;
        tell(HistoryNotice::Kind::Updated);
        return;
    }
    engine().log().log("Stored learning history not read (" + parsed.problem +
                       "): keeping it aside and starting an empty one");
    unreadable_ = true;
    tell(HistoryNotice::Kind::Unreadable);
    save(false);
}

void HistoryKeeper::takeInStored() {
    if (saving_) return;  // the update on its way brings what is stored
    std::optional<std::string> stored = engine().preferenceStore().read(LearningHistory::kStoreKey);
    if (!stored || stored == lastSeen_) return;
    ParsedHistory parsed = LearningHistory::parse(*stored);
    if (!parsed.history) return;  // left to the next update
    practice_->history.rebase(std::move(*parsed.history), 0);
    lastSeen_ = std::move(stored);
    unreadable_ = false;
}

void HistoryKeeper::save(bool tellFailure) {
    if (readOnly_) {
        if (tellFailure) tell(HistoryNotice::Kind::Updated);
        return;
    }
    if (saving_) {
        saveAgain_ = true;
        tellAgain_ = tellAgain_ || tellFailure;
        return;
    }
    if (practice_->history.unstoredAnswers().empty() && !unreadable_ && takenIn_.empty()) return;
    saving_ = true;
    const ComponentRef<HistoryKeeper> keeper(*this);
    engine().preferenceStore().update(
        LearningHistory::kStoreKey,
        [keeper](const std::optional<std::string>& stored) {
            HistoryKeeper* live = keeper.get();
            return live != nullptr ? live->changeFor(stored) : StoredTextChange{};
        },
        [keeper, tellFailure](UpdateOutcome outcome) {
            if (HistoryKeeper* live = keeper.get()) live->finished(outcome, tellFailure);
        });
}

StoredTextChange HistoryKeeper::changeFor(const std::optional<std::string>& stored) {
    merge_.reset();
    ParsedHistory parsed = stored ? LearningHistory::parse(*stored) : ParsedHistory{LearningHistory(), ""};
    if (parsed.fault == HistoryFault::NewerVersion) return {};
    if (!parsed.history) {
        engine().log().log("Stored learning history not read (" + parsed.problem + "): keeping it aside");
    }
    LearningHistory base = std::move(parsed.history).value_or(LearningHistory());
    for (const LearningHistory& other : takenIn_) base.takeIn(other);
    Merge merge{practice_->history.addedTo(std::move(base)), practice_->history.unstoredAnswers().size(),
                takenIn_.size(), ""};
    merge.text = merge.history.serialize();
    merge_ = std::move(merge);
    return {merge_->text, stored.has_value() && !parsed.history};
}

// Done without a merge: the change found a text of a newer version, and stored nothing.
void HistoryKeeper::finished(UpdateOutcome outcome, bool tellFailure) {
    saving_ = false;
    std::optional<Merge> merge = std::exchange(merge_, std::nullopt);
    if (outcome == UpdateOutcome::Done && merge) {
        practice_->history.rebase(std::move(merge->history), merge->answers);
        takenIn_.erase(takenIn_.begin(), takenIn_.begin() + static_cast<std::ptrdiff_t>(merge->takenIn));
        lastSeen_ = std::move(merge->text);
        unreadable_ = false;
    } else if (outcome == UpdateOutcome::Done || outcome == UpdateOutcome::Superseded) {
        engine().log().log("A newer version of the app keeps the learning history: storing nothing more");
        readOnly_ = true;
        tell(HistoryNotice::Kind::Updated);
        return;
    } else {
        const bool full = outcome == UpdateOutcome::Full;
        engine().log().log(std::string(full ? "The store is full" : "The store is refused") +
                           ": the answers not stored wait for the next save");
        if (tellFailure) tell(full ? HistoryNotice::Kind::Full : HistoryNotice::Kind::Refused);
    }
    if (std::exchange(saveAgain_, false)) save(std::exchange(tellAgain_, false));
}

void HistoryKeeper::tell(HistoryNotice::Kind kind) {
    if (HistoryNotice* notice = notice_.get()) {
        notice->tell(kind);
    } else {
        untold_ = kind;
    }
}

}  // namespace numerale
