#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/ExerciseItem.h"
#include "content/PracticeDays.h"
#include "content/ReviewBoxes.h"

namespace numerale {

struct ParsedHistory;

// What the learner did across days: the answers of each category on the latest days practised, and the
// missed items in their review boxes. It never reads a clock: whoever records an answer gives the day. It is
// kept on the device as one text under kStoreKey, which the caller reads and writes.
//
// The stored text: a first line "numerale-history 1" (the name of the form and its version), then one record
// a line, its fields parted by tabs and escaped as RecordLine writes them:
//   day <day> <category> <answered> <right at the first try>
//   item <category> <box> <day due> <written> <words> <spoken>
// with days as CalendarDay counts them and items in the order first missed.
class LearningHistory {
  public:
    static constexpr std::string_view kStoreKey = "numerale.history";
    static constexpr std::string_view kFormatName = "numerale-history";
    static constexpr int32_t kVersion = 1;
    static constexpr size_t kMaxStoredBytes = size_t{256} * 1024;

    // One answer, counted in its category's day and passed to the review boxes; false, and nothing recorded,
    // for a category that CategoryKeys does not know, an item the boxes cannot keep or a day outside
    // CalendarDay's range.
    bool recordAnswer(std::string_view category, const ExerciseItem& item, bool rightFirstTry, int32_t today);

    const PracticeDays& practice() const { return practice_; }
    const ReviewBoxes& reviews() const { return reviews_; }

    // The stored text, never longer than kMaxStoredBytes: when the whole history is longer, the oldest days
    // are left out first, then the items due furthest away (of those due on the same day, the latest
    // missed). The history itself stays whole until it is read back.
    std::string serialize() const;
    // The history a stored text holds, or why it holds none: a text that is empty, longer than
    // kMaxStoredBytes, of another form or version, cut short, or with a record that could not have been
    // written. Nothing of such a text is kept.
    static ParsedHistory parse(std::string_view text);

  private:
    // Restores the record of one line after the first; otherwise says what is wrong with it.
    std::optional<std::string> restoreRecord(std::string_view line);

    PracticeDays practice_;
    ReviewBoxes reviews_;
};

// Why a stored text holds no history, as a kind that a caller may word in a language of its own.
enum class HistoryFault : uint8_t {
    None,
    Empty,
    TooLong,       // longer than kMaxStoredBytes
    CutShort,      // its last line has no end
    NotAHistory,   // its first line names no version of the form
    OlderVersion,  // of the form
    NewerVersion,
    BadRecord,  // a line that could not have been written
};

// What a stored text gave: the history, or none and why (`problem` for the debug log).
struct ParsedHistory {
    std::optional<LearningHistory> history;
    std::string problem;
    HistoryFault fault = HistoryFault::None;
    int32_t line = 0;  // of a bad record, the first line being 1
};

}  // namespace numerale
