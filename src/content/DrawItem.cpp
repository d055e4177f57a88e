#include "content/DrawItem.h"

#include <cstdint>

#include "content/ItemBuilders.h"

namespace numerale {

DrawnItem drawItem(RandomSource& random, const GeneratorSettings& settings) {
    if (settings.keys.empty()) return {ItemBuilders::errorItem(), {}};
    const auto drawn = random.range(0, static_cast<int32_t>(settings.keys.size()));
    const Category* category = Categories::find(settings.keys[static_cast<size_t>(drawn)]);
    if (category == nullptr) return {ItemBuilders::errorItem(), {}};
    const Difficulty difficulty = settings.difficulties[Categories::indexOf(*category)];
    return {category->build(random, category->rangeAt(difficulty), difficulty), category->key};
}

}  // namespace numerale
