#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/Categories.h"
#include "content/Practice.h"
#include "content/StoredKeys.h"

namespace numerale {

// What the learner chose on the set-up screen, kept on the device so that the set-up opens with it across
// levels and visits: the presentation mode, the categories (in their order), each category's difficulty, the
// lives, the answer buttons and the level's length. Its defaults are the set-up's first opening: listening,
// whole numbers alone, every difficulty at Easy, 5 lives, 5 buttons and 10 exercises.
struct SetUpChoice {
    static constexpr std::string_view kStoreKey = StoredKeys::setUp;

    Mode mode = Mode::Audio;
    std::vector<std::string> categories{"Numere"};
    Difficulties difficulties{};  // in the table's order; those of categories without a difficulty unused
    int32_t lives = 5;
    int32_t answerButtons = 5;
    int32_t exercises = 10;  // or kWithoutEnd

    // The choice as `practice` holds it (its categories those the set-up opens with).
    static SetUpChoice of(const Practice& practice);
    // The text kept on the device: a line per field, "mode 1", "categories Numere Ore", "difficulty Bani 2".
    std::string serialize() const;
    // The choice a kept text gives: a field that is missing, unknown or unreadable (a number out of its
    // range, a category that is none) keeps its default, so that a damaged text costs only what it lost.
    static SetUpChoice parse(std::string_view text);
    // Into `practice`: the mode, the difficulties, the counts and the set-up's categories.
    void applyTo(Practice& practice) const;
};

}  // namespace numerale
