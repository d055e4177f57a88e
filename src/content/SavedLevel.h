#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/Categories.h"
#include "content/CategoryScore.h"
#include "content/MissedItems.h"
#include "content/Practice.h"
#include "content/StoredKeys.h"

namespace numerale {

// A level in the middle, kept on the device while its screen is in the background or the page goes, so that
// a reload comes back to it: its activity, its settings, its scores and missed items, a drill's items, where
// it stood (items asked, lives left, time played) and the item it was asking with its chance to score. The
// counts are those before that item was presented: presented again, it is counted again.
struct SavedLevel {
    static constexpr std::string_view kStoreKey = StoredKeys::level;

    std::string scene;
    Mode mode = Mode::Audio;
    int32_t answerButtons = 0;
    int32_t lives = 0;
    int32_t exercises = kWithoutEnd;
    Difficulties difficulties{};
    std::vector<std::pair<std::string, CategoryScore>> scores;  // in the order of their places
    std::vector<MissedItem> missed;
    std::vector<MissedItem> drill;
    int32_t itemsBefore = 0;    // presented before the item asked
    int32_t drawnBefore = 0;    // of a level of drawn items
    int32_t drilledBefore = 0;  // of a drill's items
    int32_t livesLeft = 0;
    int32_t milliseconds = 0;  // played
    int32_t number = 0;        // the place of the item asked, or of the one just answered
    // The item asked, none when it was answered and the next had not come yet.
    std::optional<MissedItem> asked;
    bool scoring = true;  // the item asked still scores at the first try

    std::string serialize() const;
    // The level a kept text gives, or none when any of it cannot be read: a level is resumed whole or not
    // at all.
    static std::optional<SavedLevel> parse(std::string_view text);
    // Into `practice`: the settings, the scores, the missed items, the drill and the items presented.
    void applyTo(Practice& practice) const;
};

}  // namespace numerale
