#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/ExerciseItem.h"
#include "content/MissedItems.h"
#include "platform/engine/Component.h"

namespace numerale {

struct Practice;

// The screen's source of exercise items: it draws them (`drawItem`) from the engine's random source, over the
// keys it copied when the screen started, each category at its difficulty in the practice at the draw, as
// many as the level's length (the practice's `levelLength`, copied then too), or without end. A level that
// drills mistakes asks the drill's items instead, in order, and ends after the last.
class ItemSource : public ComponentOf<ItemSource> {
  public:
    explicit ItemSource(Practice& practice) : practice_(&practice) {}

    // When the screen starts, before the activity's own start (the screen makes the generator first): starts
    // the practice's level anew (Practice::startLevel), and copies the selected keys, the level's length and
    // the drill's items. Later changes to the practice do not reach `keys`, the length or the drill. A level
    // resumed (the practice's `resumed`) is put back in the practice first, and goes on from its place: the
    // item it was asking comes first.
    void start() override;

    // Draws one of `keys`, every key equally likely, and builds its item; sets `category`. A key
    // that names no category (or no key at all) gives the "Eroare" item and leaves `category` alone.
    // The distractors of a drill are drawn so too.
    ExerciseItem draw();
    // The level's next item, with its category in `category`: the drill's next item, none once the
    // drill's items have all been asked, or for a level of drawn items a draw of `draw`, none once
    // the level's length is reached.
    std::optional<ExerciseItem> nextItem();

    // Whether the level asks a drill's items, which may be of any difficulty.
    bool drills() const { return !drill_.empty(); }
    // The items the level has asked so far: drawn, or of the drill.
    int32_t drawn() const { return drawn_; }
    size_t drilled() const { return drilled_; }

    std::vector<std::string> keys;
    std::string category;

  private:
    std::vector<MissedItem> drill_;
    size_t drilled_ = 0;                     // the drill's items asked so far
    int32_t length_ = 0;                     // of a level of drawn items, or kWithoutEnd
    int32_t drawn_ = 0;                      // its items drawn so far
    std::optional<MissedItem> resumedItem_;  // the item a resumed level was asking
    Practice* practice_;
};

}  // namespace numerale
