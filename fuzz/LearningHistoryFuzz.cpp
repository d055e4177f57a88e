// The stored learning history, whatever the store holds and whatever answers are recorded: reading never
// fails, a text it reads is written back within the store's size and reads back the same, and a history of
// any answers fits the store and reads back as written; its answers added to an empty history make it again,
// and once stored none of them is left to store.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/LearningHistory.h"

namespace numerale {
namespace {

constexpr std::array<std::string_view, 8> kCategories = {
    CategoryKeys::numere, CategoryKeys::romane, CategoryKeys::ordinale, CategoryKeys::ore,
    CategoryKeys::date,   CategoryKeys::bani,   CategoryKeys::fractii,  "Necunoscut"};

// What holds for any history: it is written within the store's size, in a text that reads back as itself,
// and its boxes count what they give.
void checkWritten(const LearningHistory& history, int32_t day) {
    const std::string text = history.serialize();
    require(text.size() <= LearningHistory::kMaxStoredBytes, "a history is written within the store's size");
    const ParsedHistory parsed = LearningHistory::parse(text);
    require(parsed.history.has_value() && parsed.problem.empty(), "what is written reads back");
    require(parsed.history->serialize() == text, "what is read back is written the same");
    require(history.practice().days().size() <= PracticeDays::kDaysKept, "at most fourteen days are kept");
    require(history.reviews().dueCount(day) == static_cast<int32_t>(history.reviews().dueOn(day).size()),
            "the count of the items due is the number given");
    for (const ReviewItem& kept : history.reviews().items()) {
        require(kept.box >= 1 && kept.box <= ReviewBoxes::kBoxes, "an item is in one of the boxes");
    }
}

void checkStoredText(const std::string& stored) {
    const ParsedHistory parsed = LearningHistory::parse(stored);
    require(parsed.history.has_value() == parsed.problem.empty(), "a text read or a reason why not");
    if (parsed.history) checkWritten(*parsed.history, CalendarDay::kLast);
}

void checkRecorded(FuzzedDataProvider& input) {
    LearningHistory history;
    int32_t day = input.ConsumeIntegralInRange<int32_t>(CalendarDay::kFirst - 2, CalendarDay::kLast + 2);
    const auto answers = input.ConsumeIntegralInRange<int32_t>(0, 200);
    for (int32_t i = 0; i < answers && input.remaining_bytes() > 0; ++i) {
        const std::string_view category =
            kCategories[input.ConsumeIntegralInRange<size_t>(0, kCategories.size() - 1)];
        const ExerciseItem item{input.ConsumeRandomLengthString(16), input.ConsumeRandomLengthString(16),
                                input.ConsumeRandomLengthString(8)};
        const bool recorded = history.recordAnswer(category, item, input.ConsumeBool(), day);
        require(recorded == ((Categories::find(category) != nullptr) && ReviewBoxes::canKeep(item) &&
                             CalendarDay::isInRange(day)),
                "an answer to an item that can be kept, of a known category, on a day of the calendar is "
                "recorded");
        day += input.ConsumeIntegralInRange<int32_t>(-2, 8);
    }
    checkWritten(history, day);
    const std::string text = history.serialize();
    require(history.addedTo(LearningHistory()).serialize() == text,
            "the answers of a history added to an empty one make the same history");
    LearningHistory stored = history;
    stored.rebase(LearningHistory::parse(text).history.value_or(LearningHistory()),
                  history.unstoredAnswers().size());
    require(stored.unstoredAnswers().empty() && stored.serialize() == text,
            "once its answers are stored, a history has none left to store and is what was stored");
}

}  // namespace
}  // namespace numerale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) {
        numerale::checkRecorded(input);
    } else {
        numerale::checkStoredText(input.ConsumeRemainingBytesAsString());
    }
    return 0;
}
