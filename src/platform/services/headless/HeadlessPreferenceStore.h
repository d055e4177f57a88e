#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/PreferenceStore.h"

namespace numerale {

// Keeps the preferences in memory. setRaw and raw let tests plant and inspect the stored text directly (a
// text another copy of the app wrote, say). An update asks for its change at once and is made at once, unless
// the test holds updates: then each is stored and finished by finishHeldUpdates, as a browser's database
// commits a transaction later. failUpdatesWith makes the store refuse them: a full one after asking for their
// change, one refused or superseded without.
class HeadlessPreferenceStore : public PreferenceStore {
  public:
    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string_view value) override;
    void update(std::string_view key, Change change, Finished finished) override;

    void setRaw(std::string_view key, std::string_view value);
    std::optional<std::string> raw(std::string_view key) const;
    // The texts kept aside by updates, in order, each with the key it was stored under.
    const std::vector<std::pair<std::string, std::string>>& keptAside() const { return keptAside_; }

    void holdUpdates(bool held) { held_ = held; }
    size_t heldUpdates() const { return waiting_.size(); }
    // Stores and finishes the updates held so far, in order.
    void finishHeldUpdates();
    // How the updates from now on end; Done makes them again.
    void failUpdatesWith(UpdateOutcome outcome) { outcome_ = outcome; }

  private:
    struct Waiting {
        std::string key;
        std::optional<std::string> stored;
        std::optional<StoredTextChange> change;
        Finished finished;
    };
    void finish(Waiting update);

    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::pair<std::string, std::string>> keptAside_;
    std::deque<Waiting> waiting_;
    bool held_ = false;
    UpdateOutcome outcome_ = UpdateOutcome::Done;
};

}  // namespace numerale
