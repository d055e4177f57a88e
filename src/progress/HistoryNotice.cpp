/*
 * Turns a kind of history trouble into a catalog key, shows it on the alert panel and offers a
 * restart where that helps. start hands the notice to whoever set whenStarted.
 */
#include "progress/HistoryNotice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {
namespace {

std::string_view sentenceFor(HistoryNotice::Kind kind) {
    switch (kind) {
        case HistoryNotice::Kind::Unreadable:
            return HistoryNotice::kUnreadable;
        case HistoryNotice::Kind::Updated:
            return HistoryNotice::kUpdated;
        case HistoryNotice::Kind::Full:
            return HistoryNotice::kFull;
        case HistoryNotice::Kind::Refused:
            break;
    }
    return HistoryNotice::kRefused;
}

}  // namespace

void HistoryNotice::start() {
    if (whenStarted) whenStarted(*this);
}

void HistoryNotice::tell(Kind kind) {
    setMessage(sentenceFor(kind));
    // Set on every call, so a button shown for an earlier message does not stay for the next.
    restartButton.setActive(kind == Kind::Updated);
    open();
}

void HistoryNotice::restart() { engine().device().restartApp(); }

void HistoryNotice::remapReferences(ReferenceRemap& remap) {
    AlertPanel::remapReferences(remap);
    remap(restartButton);
}

}  // namespace numerale
