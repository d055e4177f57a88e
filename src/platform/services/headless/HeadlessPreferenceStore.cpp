/*
 * An update takes the stored text and asks for its change, then ends at once or waits in a queue;
 * either way finish makes the change and reports the outcome.
 */
#include "platform/services/headless/HeadlessPreferenceStore.h"

namespace numerale {

std::optional<std::string> HeadlessPreferenceStore::read(std::string_view key) const { return raw(key); }

void HeadlessPreferenceStore::write(std::string_view key, std::string_view value) { setRaw(key, value); }

void HeadlessPreferenceStore::update(std::string_view key, Change change, Finished finished) {
    Waiting update{std::string(key), raw(key), std::nullopt, std::move(finished)};
    // Full asks for the change too, though finish then stores nothing; Refused and Superseded
    // leave it empty.
    if (outcome_ == UpdateOutcome::Done || outcome_ == UpdateOutcome::Full)
        update.change = change(update.stored);
    if (held_) {
        waiting_.push_back(std::move(update));
    } else {
        finish(std::move(update));
    }
}

// Those that their ends ask for are held until the next call.
void HeadlessPreferenceStore::finishHeldUpdates() {
    // The count is taken once: with two waiting and the first one's end queuing a third, the loop
    // runs twice and leaves the third.
    for (size_t held = waiting_.size(); held > 0; --held) {
        Waiting update = std::move(waiting_.front());
        waiting_.pop_front();
        finish(std::move(update));
    }
}

void HeadlessPreferenceStore::finish(Waiting update) {
    // outcome_ is read again here, so a held update ends by the outcome set when it is finished.
    if (outcome_ == UpdateOutcome::Done && update.change) {
        if (update.change->keepStoredAside && update.stored)
            keptAside_.emplace_back(update.key, *update.stored);
        if (update.change->replacement) setRaw(update.key, *update.change->replacement);
    }
    update.finished(outcome_);
}

void HeadlessPreferenceStore::setRaw(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> HeadlessPreferenceStore::raw(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

}  // namespace numerale
