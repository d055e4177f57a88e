#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/ExerciseItem.h"
#include "platform/random/RandomSource.h"

namespace numerale {

// An item the learner missed in a level: the key of the category it counted in, the item, and what the
// learner gave when it was first missed (empty when nothing was: a hint asked for, nothing typed or heard).
struct MissedItem {
    std::string category;
    ExerciseItem item;
    std::string given;
};

// The items missed in a level, each once, in the order they were first missed. An item is its category and
// its written form: drawn again and missed again, it stays where it was, with what was given the first time.
class MissedItems {
  public:
    // What the learner gave is kept to this many code points, then "…": a recogniser may hear a long text.
    static constexpr size_t kGivenCodePoints = 40;

    // False, and nothing added, when the item is listed already.
    bool add(std::string_view category, const ExerciseItem& item, std::string_view given);
    bool contains(std::string_view category, std::string_view written) const;
    const std::vector<MissedItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

  private:
    std::vector<MissedItem> items_;
};

// The items shuffled with `random`. Two or more items never come back in the order given, which the learner
// who just missed them would remember: that draw gives them rotated by one place instead.
std::vector<MissedItem> inNewOrder(RandomSource& random, std::span<const MissedItem> items);

}  // namespace numerale
