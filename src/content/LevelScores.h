#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/CategoryScore.h"

namespace numerale {

// The selected categories with their scores. Keys are listed in the order of their places: a key added after
// removals takes the place that the most recent removal freed (and not yet refilled), otherwise it goes after
// all others; emptying the map forgets every place. That order is the order of summary rows and chart bars.
//
// Records keep their address while their key is present, so a caller may hold one and change it in place.
class LevelScores {
  public:
    void clear();
    // Every record back to 0/0; the keys and their order stay.
    void clearScores();
    // Refused (false) when the key is present: the present entry keeps its scores.
    bool add(std::string_view key, CategoryScore record);
    bool remove(std::string_view key);
    bool contains(std::string_view key) const;
    int32_t count() const;
    // The record of a present key, or nullptr.
    CategoryScore* find(std::string_view key);
    const CategoryScore* find(std::string_view key) const;
    std::vector<std::string> keys() const;

    // An item of the key's category presented: one more in its `presented`. An item answered right at the
    // first try: one more in its `rightFirstTry`, never past `presented`. A key that is not present counts
    // nothing and makes no entry, so no row can appear for an item counted in no category. False when nothing
    // was counted.
    bool countPresented(std::string_view key);
    bool countAnsweredRight(std::string_view key);

  private:
    struct Entry {
        std::string key;
        CategoryScore record;
    };

    int32_t placeOf(std::string_view key) const;

    std::vector<std::unique_ptr<Entry>> places_;  // an empty place was freed by a removal
    std::vector<size_t> freedPlaces_;             // most recent removal last
};

}  // namespace numerale
