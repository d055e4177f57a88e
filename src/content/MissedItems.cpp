#include "content/MissedItems.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/text/Utf8.h"

namespace numerale {
namespace {

bool sameOrder(std::span<const MissedItem> a, std::span<const MissedItem> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const MissedItem& x, const MissedItem& y) {
        return x.category == y.category && x.item.written == y.item.written;
    });
}

}  // namespace

bool MissedItems::add(std::string_view category, const ExerciseItem& item, std::string_view given) {
    if (contains(category, item.written)) return false;
    items_.push_back({std::string(category), item, Utf8::shortened(given, kGivenCodePoints)});
    return true;
}

bool MissedItems::contains(std::string_view category, std::string_view written) const {
    return std::any_of(items_.begin(), items_.end(), [&](const MissedItem& missed) {
        return missed.category == category && missed.item.written == written;
    });
}

std::vector<MissedItem> inNewOrder(RandomSource& random, std::span<const MissedItem> items) {
    std::vector<MissedItem> ordered(items.begin(), items.end());
    for (size_t i = ordered.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.range(0, static_cast<int32_t>(i)));
        std::swap(ordered[i - 1], ordered[j]);
    }
    if (ordered.size() > 1 && sameOrder(ordered, items)) {
        std::rotate(ordered.begin(), ordered.begin() + 1, ordered.end());
    }
    return ordered;
}

}  // namespace numerale
