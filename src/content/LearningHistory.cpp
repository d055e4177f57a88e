#include "content/LearningHistory.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <vector>

#include "content/CalendarDay.h"
#include "content/Categories.h"
#include "content/RecordLine.h"

namespace numerale {
namespace {

constexpr std::string_view kDayRecord = "day";
constexpr size_t kDayFields = 5;
constexpr std::string_view kItemRecord = "item";
constexpr size_t kItemFields = 7;

std::string firstLine() {
    return std::string(LearningHistory::kFormatName) + " " + std::to_string(LearningHistory::kVersion);
}

// A number as std::to_string writes an int32_t, or none.
std::optional<int32_t> wholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string dayLines(const PracticeDay& entry) {
    std::string lines;
    for (const CategoryTally& tally : entry.tallies) {
        RecordLine::append(lines, {kDayRecord, std::to_string(entry.day), tally.category,
                                   std::to_string(tally.answered), std::to_string(tally.rightFirstTry)});
    }
    return lines;
}

std::string itemLine(const ReviewItem& kept) {
    std::string line;
    RecordLine::append(line,
                       {kItemRecord, kept.category, std::to_string(kept.box), std::to_string(kept.dueDay),
                        kept.item.written, kept.item.words, kept.item.spoken});
    return line;
}

size_t totalLength(const std::vector<std::string>& texts) {
    return std::accumulate(texts.begin(), texts.end(), size_t{0},
                           [](size_t sum, const std::string& text) { return sum + text.size(); });
}

// Leaves out lines of `items` (by `kept`, alongside) from the one due furthest away on, until `length`, which
// counts them all, is at most `limit`; of the items due on the same day the latest missed goes first.
void leaveOutFurthestDue(const std::vector<ReviewItem>& items, const std::vector<std::string>& lines,
                         size_t limit, size_t& length, std::vector<bool>& kept) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&items](size_t a, size_t b) {
        return items[a].dueDay != items[b].dueDay ? items[a].dueDay > items[b].dueDay : a > b;
    });
    for (size_t at = 0; at < order.size() && length > limit; ++at) {
        kept[order[at]] = false;
        length -= lines[order[at]].size();
    }
}

ParsedHistory refused(HistoryFault fault, std::string problem, int32_t line = 0) {
    return {std::nullopt, std::move(problem), fault, line};
}

// What is wrong with the first line of a stored text, or nothing.
std::optional<ParsedHistory> formatProblem(std::string_view line) {
    const std::string name = std::string(LearningHistory::kFormatName) + " ";
    if (!line.starts_with(name)) {
        return refused(HistoryFault::NotAHistory, "the first line is not \"" + firstLine() + "\"");
    }
    const std::optional<int32_t> version = wholeNumber(line.substr(name.size()));
    if (!version) return refused(HistoryFault::NotAHistory, "the first line has no version number");
    const std::string current = std::to_string(LearningHistory::kVersion);
    if (*version < LearningHistory::kVersion) {
        return refused(HistoryFault::OlderVersion,
                       "version " + std::to_string(*version) + ", older than " + current);
    }
    if (*version > LearningHistory::kVersion) {
        return refused(HistoryFault::NewerVersion,
                       "version " + std::to_string(*version) + ", newer than " + current);
    }
    return std::nullopt;
}

}  // namespace

bool LearningHistory::recordAnswer(std::string_view category, const ExerciseItem& item, bool rightFirstTry,
                                   int32_t today) {
    RecordedAnswer answer{std::string(category), item, rightFirstTry, today};
    if (!record(answer)) return false;
    unstored_.push_back(std::move(answer));
    return true;
}

bool LearningHistory::record(const RecordedAnswer& answer) {
    if (Categories::find(answer.category) == nullptr || !ReviewBoxes::canKeep(answer.item) ||
        !CalendarDay::isInRange(answer.day)) {
        return false;
    }
    practice_.record(answer.category, answer.rightFirstTry, answer.day);
    reviews_.record(answer.category, answer.item, answer.rightFirstTry, answer.day);
    return true;
}

int32_t LearningHistory::dayToRecordOn(int32_t today) const {
    const std::vector<PracticeDay>& days = practice_.days();
    const bool sensible = today >= kFirstSensibleDay && today <= kLastSensibleDay;
    const bool kept = days.size() < PracticeDays::kDaysKept || today >= days.front().day;
    if (sensible && kept) return today;
    return days.empty() ? kFirstSensibleDay : days.back().day;
}

LearningHistory LearningHistory::addedTo(LearningHistory stored) const {
    for (const RecordedAnswer& answer : unstored_) stored.record(answer);
    stored.unstored_.clear();
    return stored;
}

void LearningHistory::rebase(LearningHistory stored, size_t storedAnswers) {
    std::vector<RecordedAnswer> rest(
        unstored_.begin() + static_cast<std::ptrdiff_t>(std::min(storedAnswers, unstored_.size())),
        unstored_.end());
    *this = std::move(stored);
    unstored_.clear();
    for (RecordedAnswer& answer : rest) {
        if (record(answer)) unstored_.push_back(std::move(answer));
    }
}

void LearningHistory::takeIn(const LearningHistory& other) {
    practice_.takeIn(other.practice_);
    reviews_.takeIn(other.reviews_);
}

std::string LearningHistory::serialize() const {
    std::vector<std::string> days;
    for (const PracticeDay& entry : practice_.days()) days.push_back(dayLines(entry));
    std::vector<std::string> items;
    for (const ReviewItem& kept : reviews_.items()) items.push_back(itemLine(kept));

    std::string text = firstLine() + "\n";
    size_t length = text.size() + totalLength(days) + totalLength(items);
    size_t oldestKept = 0;
    for (; oldestKept < days.size() && length > kMaxStoredBytes; ++oldestKept)
        length -= days[oldestKept].size();
    std::vector<bool> itemKept(items.size(), true);
    leaveOutFurthestDue(reviews_.items(), items, kMaxStoredBytes, length, itemKept);

    text.reserve(length);
    for (size_t at = oldestKept; at < days.size(); ++at) text += days[at];
    for (size_t at = 0; at < items.size(); ++at) {
        if (itemKept[at]) text += items[at];
    }
    return text;
}

ParsedHistory LearningHistory::parse(std::string_view text) {
    if (text.empty()) return refused(HistoryFault::Empty, "empty");
    if (text.size() > kMaxStoredBytes) {
        return refused(HistoryFault::TooLong, "longer than " + std::to_string(kMaxStoredBytes) + " bytes");
    }
    // Every line the history writes ends with a newline: a text without one at the end was cut short.
    if (!text.ends_with('\n')) return refused(HistoryFault::CutShort, "cut short: the last line has no end");
    LearningHistory history;
    int32_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (++lineNumber == 1) {
            if (std::optional<ParsedHistory> problem = formatProblem(line)) return std::move(*problem);
        } else if (std::optional<std::string> problem = history.restoreRecord(line)) {
            return refused(HistoryFault::BadRecord, "line " + std::to_string(lineNumber) + ": " + *problem,
                           lineNumber);
        }
    }
    return {std::move(history), "", HistoryFault::None};
}

ParsedHistory LearningHistory::parseSaved(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string written;
    written.reserve(text.size() + 1);
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n') written += text[at];
    }
    if (!written.empty() && !written.ends_with('\n')) written += '\n';
    return parse(written);
}

std::optional<std::string> LearningHistory::restoreRecord(std::string_view line) {
    const std::optional<std::vector<std::string>> fields = RecordLine::fields(line);
    if (!fields) return std::string("a backslash that escapes nothing");
    const std::string& kind = (*fields)[0];
    const size_t expected = kind == kDayRecord ? kDayFields : kind == kItemRecord ? kItemFields : 0;
    if (expected == 0) return std::string("not a record of the history");
    if (fields->size() != expected) {
        return "a record of " + std::to_string(fields->size()) + " fields, not " + std::to_string(expected);
    }
    // The numbers of the record, at their fields.
    const std::vector<size_t> numberFields =
        kind == kDayRecord ? std::vector<size_t>{1, 3, 4} : std::vector<size_t>{2, 3};
    std::vector<int32_t> numbers;
    for (size_t at : numberFields) {
        const std::optional<int32_t> number = wholeNumber((*fields)[at]);
        if (!number) return "field " + std::to_string(at + 1) + " is not a whole number";
        numbers.push_back(*number);
    }
    // A category is read by its key, or by the name a learner reads, which a text written by hand may hold.
    if (kind == kDayRecord) {
        return practice_.restore(numbers[0],
                                 {std::string(Categories::keyNamed((*fields)[2])), numbers[1], numbers[2]});
    }
    return reviews_.restore({std::string(Categories::keyNamed((*fields)[1])),
                             {(*fields)[4], (*fields)[5], (*fields)[6]},
                             numbers[0],
                             numbers[1]});
}

}  // namespace numerale
