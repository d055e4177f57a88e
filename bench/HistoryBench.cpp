#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/Categories.h"
#include "content/DrawItem.h"
#include "content/LearningHistory.h"

namespace numerale {
namespace {

constexpr int32_t kFirstDay = 20'454;  // 1 January 2026
constexpr int32_t kDaysOfAYear = 365;

// A learner's year: every day a level of `itemsADay` items drawn from every category at Hard (the longest
// texts), each missed `missedPercent` times in a hundred, after a review of the items due (`reviews`),
// answered as often right.
LearningHistory aYearOf(int32_t itemsADay, int32_t missedPercent, bool reviews) {
    std::vector<std::string> keys;
    for (const Category& category : Categories::all()) keys.emplace_back(category.key);
    GeneratorSettings settings{keys, {}};
    settings.difficulties.fill(Difficulty::Hard);
    RandomSource random(2026);
    const auto missed = [&random, missedPercent] { return random.range(0, 100) < missedPercent; };
    LearningHistory history;
    for (int32_t day = kFirstDay; day < kFirstDay + kDaysOfAYear; ++day) {
        if (reviews) {
            for (const ReviewItem& due : history.reviews().dueOn(day))
                history.recordAnswer(due.category, due.item, !missed(), day);
        }
        for (int32_t item = 0; item < itemsADay; ++item) {
            const DrawnItem drawn = drawItem(random, settings);
            history.recordAnswer(drawn.category, drawn.item, !missed(), day);
        }
    }
    return history;
}

// What a level's end costs after a year (the arguments: items a day, the share missed in percent, whether the
// due items are reviewed): the stored text read, twenty answers added and the text written, as the store's
// update does it. The counters give what the year leaves stored: its bytes, days and items due for review.
void BM_HistorySavedAfterAYear(benchmark::State& state) {
    LearningHistory year = aYearOf(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)),
                                   state.range(2) != 0);
    const std::string stored = year.serialize();
    const LearningHistory read = LearningHistory::parse(stored).history.value_or(LearningHistory());
    LearningHistory level;
    const ExerciseItem item{"21", "Douăzeci și unu", "21"};
    for (int32_t answer = 0; answer < 20; ++answer)
        level.recordAnswer("Numere", item, answer % 4 != 0, kFirstDay + kDaysOfAYear);
    for (auto _ : state) {
        ParsedHistory parsed = LearningHistory::parse(stored);
        benchmark::DoNotOptimize(level.addedTo(std::move(*parsed.history)).serialize());
    }
    state.counters["stored_bytes"] = static_cast<double>(stored.size());
    state.counters["kept_days"] = static_cast<double>(read.practice().days().size());
    state.counters["kept_items"] = static_cast<double>(read.reviews().items().size());
}

// A learner's daily twenty items with reviews, missed a fifth or half of the time; and the worst case: two
// hundred items a day, every one missed and none ever reviewed, until the store's limit leaves items out.
BENCHMARK(BM_HistorySavedAfterAYear)
    ->Args({20, 20, 1})
    ->Args({20, 50, 1})
    ->Args({200, 100, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numerale
