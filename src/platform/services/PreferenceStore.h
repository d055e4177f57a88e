#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace numerale {

// What an update does with the text stored under its key at that moment.
struct StoredTextChange {
    // The text to store in its place; none leaves the stored text as it is.
    std::optional<std::string> replacement;
    // The stored text is first kept aside, under a key of its own that nothing reads or overwrites.
    bool keepStoredAside = false;
};

// How an update ended.
enum class UpdateOutcome {
    Done,        // the change was made (or asked for nothing)
    Full,        // the store had no room for the replacement: nothing changed
    Refused,     // the device keeps nothing for the app (storage turned off): nothing changed
    Superseded,  // a newer version of the app holds the store now: nothing changed, nor will from this copy
};

// Persistent text under a key; Preferences gives the values their types. Several copies of the app (tabs of
// a browser) may share the store: `read` and `write` suit a text that each copy sets whole (a setting), and
// `update` one that each copy adds to (a history).
class PreferenceStore {
  public:
    // Given the text stored now (none when nothing is), answers what to do with it.
    using Change = std::function<StoredTextChange(const std::optional<std::string>& stored)>;
    using Finished = std::function<void(UpdateOutcome outcome)>;

    virtual ~PreferenceStore() = default;
    // The text stored under `key`, as this copy of the app last saw it: as it was when the app started, as it
    // last updated it, or as another copy last changed it.
    virtual std::optional<std::string> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, std::string_view value) = 0;
    // Changes the text under `key` in one step that no other copy's change comes between: `change` is called
    // with the text stored at that moment, and `finished` once its answer is stored or refused. Both may be
    // called after `update` returns (the browser's database answers later, between frames); `change` is
    // called at most once, and `finished` always once.
    virtual void update(std::string_view key, Change change, Finished finished) = 0;
};

}  // namespace numerale
