#include "content/ReviewBoxes.h"

#include <algorithm>
#include <iterator>

#include "content/Categories.h"
#include "platform/text/Utf8.h"

namespace numerale {

void ReviewBoxes::record(std::string_view category, const ExerciseItem& given, bool rightFirstTry,
                         int32_t today) {
    const ExerciseItem item = Categories::inTodaysForms(category, given);
    ReviewItem* kept = find(category, item.written);
    if (!rightFirstTry) {
        if (kept == nullptr) {
            kept = &items_.emplace_back(ReviewItem{std::string(category), item, 1, 0});
            names_.insert(nameOf(category, item.written));
        }
        kept->item = item;
        kept->box = 1;
        kept->dueDay = today + kDaysUntilDue[0];
    } else if (kept != nullptr && today >= kept->dueDay) {
        if (kept->box == kBoxes) {
            names_.erase(nameOf(category, item.written));
            items_.erase(items_.begin() + (kept - items_.data()));
            return;
        }
        kept->item = item;
        kept->dueDay = today + kDaysUntilDue[static_cast<size_t>(kept->box)];
        ++kept->box;
    }
}

void ReviewBoxes::takeIn(const ReviewBoxes& other) {
    for (const ReviewItem& theirs : other.items_) {
        ReviewItem* kept = find(theirs.category, theirs.item.written);
        if (kept == nullptr) {
            items_.push_back(theirs);
            names_.insert(nameOf(theirs.category, theirs.item.written));
        } else if (theirs.dueDay > kept->dueDay) {
            *kept = theirs;
        }
    }
}

std::vector<ReviewItem> ReviewBoxes::dueOn(int32_t day) const {
    std::vector<ReviewItem> due;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(due),
                 [day](const ReviewItem& kept) { return kept.dueDay <= day; });
    std::stable_sort(due.begin(), due.end(),
                     [](const ReviewItem& a, const ReviewItem& b) { return a.dueDay < b.dueDay; });
    return due;
}

int32_t ReviewBoxes::dueCount(int32_t day) const {
    return static_cast<int32_t>(std::count_if(items_.begin(), items_.end(),
                                              [day](const ReviewItem& kept) { return kept.dueDay <= day; }));
}

bool ReviewBoxes::canKeep(const ExerciseItem& item) {
    return !item.written.empty() && Utf8::isValid(item.written) && Utf8::isValid(item.words) &&
           Utf8::isValid(item.spoken);
}

std::optional<std::string> ReviewBoxes::restore(ReviewItem item) {
    if (Categories::find(item.category) == nullptr) return std::string("an unknown category");
    if (!canKeep(item.item)) return std::string("an item with no written form or a text not in UTF-8");
    if (item.box < 1 || item.box > kBoxes) return "no box is numbered " + std::to_string(item.box);
    if (item.dueDay < CalendarDay::kFirst || item.dueDay > kLastDueDay) {
        return "the day " + std::to_string(item.dueDay) + " is outside the calendar";
    }
    ExerciseItem current = Categories::inTodaysForms(item.category, item.item);
    const bool olderForm = current.written != item.item.written;
    item.item = std::move(current);
    if (!names_.insert(nameOf(item.category, item.item.written)).second) {
        // An earlier version of the app, in another tab, may have added in its form an item kept already.
        if (olderForm) return std::nullopt;
        return std::string("an item that is in the boxes already");
    }
    items_.push_back(std::move(item));
    return std::nullopt;
}

std::string ReviewBoxes::nameOf(std::string_view category, std::string_view written) {
    // No category key holds a tab.
    return std::string(category).append("\t").append(written);
}

ReviewItem* ReviewBoxes::find(std::string_view category, std::string_view written) {
    if (!names_.contains(nameOf(category, written))) return nullptr;
    for (ReviewItem& kept : items_) {
        if (kept.category == category && kept.item.written == written) return &kept;
    }
    return nullptr;
}

}  // namespace numerale
