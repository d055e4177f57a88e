/*
 * Saves the learner's history as a file and takes in one from another device. Saving is done
 * within one call, but `Load` only asks the device for a file: the answer arrives later in
 * `receiveMessage`, which passes the text on to `takeIn`. Each outcome is shown through `say`, in
 * the catalog's words.
 */
#include "progress/HistoryFiles.h"

#include <utility>

#include "content/CalendarDay.h"
#include "content/Practice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"
#include "progress/HistoryKeeper.h"

namespace numerale {

std::string HistoryFiles::fileName(int32_t day) {
    return "numerale-istoric-" + CalendarDay::iso(day) + ".txt";
}

void HistoryFiles::Open() {
    say("");
    panel.setActive(true);
}

void HistoryFiles::Close() { panel.setActive(false); }

void HistoryFiles::Save() {
    const std::string name = fileName(HistoryKeeper::reviewDay(practice_->history, engine()));
    engine().device().offerFile(name, practice_->history.serialize());
    say(engine().texts().format("files.saved", {name}));
}

void HistoryFiles::Load() { engine().device().chooseFile(kObjectName, LearningHistory::kLongestSavedBytes); }

bool HistoryFiles::receiveMessage(std::string_view method, const std::string& text) {
    if (method == DeviceState::kFileChosen) {
        takeIn(text);
    } else if (method == DeviceState::kFileRefused) {
        say(engine().texts().text(text == DeviceState::kFileTooLong ? kTooLong : kNotAHistory));
    } else {
        // Tells the caller that the message was not one of the two handled here.
        return false;
    }
    return true;
}

void HistoryFiles::takeIn(const std::string& text) {
    ParsedHistory parsed = LearningHistory::parseSaved(text);
    // The current history is untouched when the text does not parse; faults other than a newer
    // version or excess length share one message.
    if (!parsed.history) {
        engine().log().log("A history file not taken in (" + parsed.problem + ")");
        say(engine().texts().text(parsed.fault == HistoryFault::NewerVersion ? kNewer
                                  : parsed.fault == HistoryFault::TooLong    ? kTooLong
                                                                             : kNotAHistory));
        return;
    }
    HistoryKeeper* keeper = HistoryKeeper::of(engine());
    bool stored = false;
    if (keeper != nullptr) {
        stored = keeper->takeIn(std::move(*parsed.history));
    } else {
        // Without a keeper the history is taken in only in memory; `stored` stays false, so the
        // panel shows `kKeptHereAlone`.
        practice_->history.takeIn(*parsed.history);
    }
    say(engine().texts().text(stored ? kTakenIn : kKeptHereAlone));
    if (ProgressView* shown = view.get()) shown->show();
}

void HistoryFiles::say(std::string_view text) {
    if (Label* line = status.get()) line->text = std::string(text);
}

void HistoryFiles::remapReferences(ReferenceRemap& remap) {
    remap(panel);
    remap(status);
    remap(view);
}

}  // namespace numerale
