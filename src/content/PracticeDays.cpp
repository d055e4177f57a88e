#include "content/PracticeDays.h"

#include <algorithm>
#include <limits>

#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/FirstTryPercentage.h"

namespace numerale {

void PracticeDays::record(std::string_view category, bool rightFirstTry, int32_t day) {
    PracticeDay& entry = dayEntry(day);
    CategoryTally* tally = tallyIn(entry, category);
    if (tally == nullptr) tally = &entry.tallies.emplace_back(CategoryTally{std::string(category), 0, 0});
    if (tally->answered < std::numeric_limits<int32_t>::max()) {
        ++tally->answered;
        if (rightFirstTry) ++tally->rightFirstTry;
    }
    if (days_.size() > kDaysKept) days_.erase(days_.begin());
}

std::optional<std::string> PracticeDays::restore(int32_t day, CategoryTally tally) {
    if (Categories::find(tally.category) == nullptr) return std::string("an unknown category");
    if (!CalendarDay::isInRange(day)) return "the day " + std::to_string(day) + " is outside the calendar";
    if (tally.answered < 1 || tally.rightFirstTry < 0 || tally.rightFirstTry > tally.answered) {
        return std::to_string(tally.rightFirstTry) + " right of " + std::to_string(tally.answered) +
               " answered cannot be";
    }
    const bool known =
        std::any_of(days_.begin(), days_.end(), [day](const PracticeDay& kept) { return kept.day == day; });
    if (!known && days_.size() == kDaysKept) return "more than " + std::to_string(kDaysKept) + " days";
    PracticeDay& entry = dayEntry(day);
    if (tallyIn(entry, tally.category) != nullptr) {
        return "a category that the day " + std::to_string(day) + " holds already";
    }
    entry.tallies.push_back(std::move(tally));
    return std::nullopt;
}

void PracticeDays::takeIn(const PracticeDays& other) {
    for (const PracticeDay& theirs : other.days_) {
        PracticeDay& entry = dayEntry(theirs.day);
        for (const CategoryTally& tally : theirs.tallies) {
            CategoryTally* kept = tallyIn(entry, tally.category);
            if (kept == nullptr) {
                entry.tallies.push_back(tally);
            } else if (tally.answered > kept->answered) {
                *kept = tally;
            }
        }
    }
    if (days_.size() > kDaysKept) days_.erase(days_.begin(), days_.end() - kDaysKept);
}

std::vector<DayFigure> PracticeDays::figuresOf(std::string_view category) const {
    std::vector<DayFigure> figures;
    for (const PracticeDay& entry : days_) {
        for (const CategoryTally& tally : entry.tallies) {
            if (tally.category != category) continue;
            figures.push_back({entry.day, tally.answered, tally.rightFirstTry,
                               firstTryPercentage(tally.rightFirstTry, tally.answered)});
        }
    }
    return figures;
}

PracticeDay& PracticeDays::dayEntry(int32_t day) {
    const auto place =
        std::lower_bound(days_.begin(), days_.end(), day,
                         [](const PracticeDay& kept, int32_t wanted) { return kept.day < wanted; });
    if (place != days_.end() && place->day == day) return *place;
    return *days_.insert(place, PracticeDay{day, {}});
}

CategoryTally* PracticeDays::tallyIn(PracticeDay& entry, std::string_view category) {
    for (CategoryTally& tally : entry.tallies) {
        if (tally.category == category) return &tally;
    }
    return nullptr;
}

}  // namespace numerale
