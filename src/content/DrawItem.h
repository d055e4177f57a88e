#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content/Categories.h"
#include "content/ExerciseItem.h"
#include "platform/random/RandomSource.h"

namespace numerale {

// What the items are drawn from.
struct GeneratorSettings {
    std::span<const std::string> keys;  // the selected categories, each as likely as another
    Difficulties difficulties;
};

// An item and the key of the category it counts in, empty for the error item.
struct DrawnItem {
    ExerciseItem item;
    std::string_view category;
};

// Draws one of the keys, then builds its category's item at the category's difficulty. With no key it is the
// "Eroare" item, drawn from nothing; a key that names no category is drawn, and gives the "Eroare" item.
DrawnItem drawItem(RandomSource& random, const GeneratorSettings& settings);

}  // namespace numerale
