#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ExerciseItem.h"
#include "content/PracticeDays.h"
#include "content/ReviewBoxes.h"
#include "content/StoredKeys.h"

namespace numerale {

struct ParsedHistory;

// One answer as it was recorded, which can be recorded again on another history: what a level adds to the
// history stored, whatever that holds by then.
struct RecordedAnswer {
    std::string category;
    ExerciseItem item;
    bool rightFirstTry = false;
    int32_t day = 0;
};

// What the learner did across days: the answers of each category on the latest days practised, and the
// missed items in their review boxes. It never reads a clock: whoever records an answer gives the day. It is
// kept on the device as one text under kStoreKey, which the caller reads and writes. Several copies of the
// app (tabs of a browser) may keep it at once: each keeps the answers it recorded since they were last
// stored, so that it stores them by adding them to the history stored at that moment (`addedTo`), never by
// writing its own whole copy over another's answers.
//
// The stored text: a first line "numerale-history 1" (the name of the form and its version), then one record
// a line, its fields parted by tabs and escaped as RecordLine writes them:
//   day <day> <category> <answered> <right at the first try>
//   item <category> <box> <day due> <written> <words> <spoken>
// with days as CalendarDay counts them and items in the order first missed.
class LearningHistory {
  public:
    static constexpr std::string_view kStoreKey = StoredKeys::history;
    static constexpr std::string_view kFormatName = "numerale-history";
    static constexpr int32_t kVersion = 1;
    static constexpr size_t kMaxStoredBytes = size_t{256} * 1024;
    // The days a device's clock can sensibly show: from 1 January 2026, before which the app did not exist (a
    // clock reset to a factory date reads before it), to 31 December 2099.
    static constexpr int32_t kFirstSensibleDay = 20'454;
    static constexpr int32_t kLastSensibleDay = 47'481;

    // One answer, counted in its category's day and passed to the review boxes, and kept among the answers
    // not stored yet; false, and nothing recorded, for a category that CategoryKeys does not know, an item
    // the boxes cannot keep or a day outside CalendarDay's range.
    bool recordAnswer(std::string_view category, const ExerciseItem& item, bool rightFirstTry, int32_t today);

    // The day on which answers given when the device's clock shows `today` are recorded: `today` itself when
    // it is sensible (kFirstSensibleDay to kLastSensibleDay, which a clock that is no date, or 300 years
    // ahead, is not) and the history keeps answers of that day (a clock moved back before the oldest of
    // fourteen days kept would have them dropped); otherwise the latest day practised, or kFirstSensibleDay
    // when there is none.
    int32_t dayToRecordOn(int32_t today) const;

    // The answers recorded since this history was read or its answers were stored, oldest first.
    const std::vector<RecordedAnswer>& unstoredAnswers() const { return unstored_; }
    // `stored` with every unstored answer of this history recorded on it, in order, as stored answers: what
    // the store holds once it takes them.
    LearningHistory addedTo(LearningHistory stored) const;
    // The store holds `stored` now, and in it the first `storedAnswers` unstored answers of this history
    // (none when another copy of the app wrote it): this history becomes `stored` with the rest recorded on
    // it, which stay unstored.
    void rebase(LearningHistory stored, size_t storedAnswers);

    // Takes in `other`, a history saved on another device (and read from its file): its days and its items
    // join these, each counted once however often it is taken in (PracticeDays::takeIn, ReviewBoxes::takeIn).
    // The answers not stored yet stay so.
    void takeIn(const LearningHistory& other);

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
    // The most a file may hold that `parseSaved` reads: a stored text at its longest, as an editor may have
    // saved it, every line with a carriage return and the text with a byte-order mark.
    static constexpr size_t kLongestSavedBytes = 2 * kMaxStoredBytes + 3;
    // A stored text as a file holds it that a learner or teacher saved (or an editor saved again): it may
    // begin with a byte-order mark, end its lines with "\r\n" (the history escapes every carriage return of
    // its fields, so none is the text's own) and leave its last line without its end; otherwise as `parse`.
    static ParsedHistory parseSaved(std::string_view text);

  private:
    // Counts the answer in its day and passes it to the boxes; false for one that cannot be recorded.
    bool record(const RecordedAnswer& answer);
    // Restores the record of one line after the first; otherwise says what is wrong with it.
    std::optional<std::string> restoreRecord(std::string_view line);

    PracticeDays practice_;
    ReviewBoxes reviews_;
    std::vector<RecordedAnswer> unstored_;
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
