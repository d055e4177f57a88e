/*
 * Turns a level in the middle into text and back, and puts it into a Practice. The text is a fixed
 * first line followed by one record per line, each starting with its record's name. What serialize
 * writes through RecordLine, parse splits again and hands line by line to readLine, which fills a
 * fresh SavedLevel; applyTo then copies the settings, scores and items into the practice. The
 * writing and reading sides share the record names and the order of fields, so a change to one
 * needs the same change in the other.
 */
#include "content/SavedLevel.h"

#include <charconv>

#include "content/RecordLine.h"

namespace numerale {
namespace {

constexpr std::string_view kFirstLine = "numerale-level 1";
constexpr int32_t kLargest = 1'000'000'000;

// The whole field must be a number from 0 to `highest`. "3000000000" overflows and sets the error,
// "12x" stops short of the end, and "-1" parses but falls to the range test.
std::optional<int32_t> count(std::string_view text, int32_t highest = kLargest) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0 || value > highest)
        return std::nullopt;
    return value;
}

// The order of fields here is the one that itemOf reads by index.
void appendItem(std::string& out, std::string_view record, const MissedItem& item) {
    RecordLine::append(
        out, {record, item.category, item.item.written, item.item.words, item.item.spoken, item.given});
}

// An item of a known category with a written form, from the fields after the record's name.
std::optional<MissedItem> itemOf(const std::vector<std::string>& fields) {
    // The six fields include the record's name at index 0. The size is tested first, so that the
    // indexes after it are in range.
    if (fields.size() != 6 || Categories::find(fields[1]) == nullptr || fields[2].empty())
        return std::nullopt;
    return MissedItem{fields[1], {fields[2], fields[3], fields[4]}, fields[5]};
}

// Reads one line into `level`; false when it cannot be read.
bool readLine(SavedLevel& level, const std::vector<std::string>& fields) {
    // Needs at least one field, which parse checks before the call.
    const std::string& record = fields.front();
    if (record == "scene" && fields.size() == 2) {
        level.scene = fields[1];
        return true;
    }
    if (record == "settings" && fields.size() == 5) {
        // Bounded to 2 before the cast below, so that a larger stored number is refused and never
        // becomes a Mode.
        const std::optional<int32_t> mode = count(fields[1], 2);
        const std::optional<int32_t> buttons = count(fields[2]);
        const std::optional<int32_t> lives = count(fields[3]);
        const std::optional<int32_t> exercises = count(fields[4]);
        // All four are checked before the first is stored, so a bad line changes nothing in the
        // level.
        if (!mode || !buttons || !lives || !exercises) return false;
        level.mode = static_cast<Mode>(*mode);
        level.answerButtons = *buttons;
        level.lives = *lives;
        level.exercises = *exercises;
        return true;
    }
    if (record == "difficulty" && fields.size() == 3) {
        const Category* category = Categories::find(fields[1]);
        const std::optional<int32_t> difficulty = count(fields[2], 2);
        if (category == nullptr || !difficulty) return false;
        level.difficulties[Categories::indexOf(*category)] = static_cast<Difficulty>(*difficulty);
        return true;
    }
    if (record == "score" && fields.size() == 4) {
        const std::optional<int32_t> right = count(fields[2]);
        const std::optional<int32_t> presented = count(fields[3]);
        // A score such as 4 right of 3 presented is refused, like an unknown category.
        if (Categories::find(fields[1]) == nullptr || !right || !presented || *right > *presented)
            return false;
        // Added in the order of the lines, which keeps the level's categories in their order.
        level.scores.emplace_back(fields[1], CategoryScore(*right, *presented));
        return true;
    }
    if (record == "missed" || record == "drill" || record == "asked") {
        std::optional<MissedItem> item = itemOf(fields);
        if (!item) return false;
        // A level has at most one item being asked, so a later line replaces an earlier one, while
        // missed and drill items add up in the order read.
        if (record == "asked") {
            level.asked = std::move(item);
        } else {
            (record == "missed" ? level.missed : level.drill).push_back(std::move(*item));
        }
        return true;
    }
    if (record == "progress" && fields.size() == 8) {
        // The seven numbers after the name, in the order in which serialize writes them; all must
        // be readable before any is stored.
        std::optional<int32_t> values[7];
        for (size_t i = 0; i < 7; ++i) values[i] = count(fields[i + 1]);
        for (const std::optional<int32_t>& value : values) {
            if (!value) return false;
        }
        level.itemsBefore = *values[0];
        level.drawnBefore = *values[1];
        level.drilledBefore = *values[2];
        level.livesLeft = *values[3];
        level.milliseconds = *values[4];
        level.number = *values[5];
        // Written as "1" or "0"; any other number above 0 reads as true too.
        level.scoring = *values[6] != 0;
        return true;
    }
    // Reached by an unknown record name, and by a known one with the wrong number of fields.
    return false;
}

}  // namespace

std::string SavedLevel::serialize() const {
    std::string text = std::string(kFirstLine) + "\n";
    RecordLine::append(text, {"scene", scene});
    RecordLine::append(text,
                       {"settings", std::to_string(static_cast<int32_t>(mode)), std::to_string(answerButtons),
                        std::to_string(lives), std::to_string(exercises)});
    for (const Category& category : Categories::all()) {
        // A category without a difficulty of its own gets no line, so parse leaves its entry as a
        // new SavedLevel has it.
        if (!category.difficulty) continue;
        RecordLine::append(
            text, {"difficulty", category.key,
                   std::to_string(static_cast<int32_t>(difficulties[Categories::indexOf(category)]))});
    }
    for (const auto& [key, score] : scores) {
        RecordLine::append(
            text, {"score", key, std::to_string(score.rightFirstTry), std::to_string(score.presented)});
    }
    for (const MissedItem& item : missed) appendItem(text, "missed", item);
    for (const MissedItem& item : drill) appendItem(text, "drill", item);
    if (asked) appendItem(text, "asked", *asked);
    // Written last, so that a text cut off exactly at the end of an earlier line lacks this record
    // and parse can tell.
    RecordLine::append(text, {"progress", std::to_string(itemsBefore), std::to_string(drawnBefore),
                              std::to_string(drilledBefore), std::to_string(livesLeft),
                              std::to_string(milliseconds), std::to_string(number), scoring ? "1" : "0"});
    return text;
}

std::optional<SavedLevel> SavedLevel::parse(std::string_view text) {
    // The newline is part of the comparison; without it, a first line ending in "10" would pass
    // for one ending in "1".
    if (!text.starts_with(std::string(kFirstLine) + "\n")) return std::nullopt;
    SavedLevel level;
    bool progressRead = false;
    for (size_t at = kFirstLine.size() + 1; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (end == std::string_view::npos) return std::nullopt;  // cut short
        const std::optional<std::vector<std::string>> fields = RecordLine::fields(text.substr(at, end - at));
        // One unreadable line refuses the whole text, so a half-read level is never returned.
        if (!fields || fields->empty() || !readLine(level, *fields)) return std::nullopt;
        progressRead = progressRead || fields->front() == "progress";
        at = end + 1;
    }
    // Every line may be readable and the level still unusable: it needs a scene to open, at least
    // one category with its score, and the progress record.
    if (level.scene.empty() || level.scores.empty() || !progressRead) return std::nullopt;
    return level;
}

// Scores and missed items are cleared before they are added, so nothing of the level set before
// stays among them. The lives left, the item being asked and the scoring flag are not copied here;
// they stay in the SavedLevel.
void SavedLevel::applyTo(Practice& practice) const {
    practice.activityScreen = scene;
    practice.mode = mode;
    practice.answerButtons = answerButtons;
    practice.lives = lives;
    practice.levelLength = exercises;
    takeDifficulties(practice.difficulties, difficulties);
    practice.scores.clear();
    for (const auto& [key, score] : scores) practice.scores.add(key, score);
    practice.missed.clear();
    for (const MissedItem& item : missed) practice.missed.add(item.category, item.item, item.given);
    practice.drill = drill;
    practice.itemsPresented = itemsBefore;
    // Divided as a double to keep the fraction: 1500 milliseconds become 1.5 seconds.
    practice.levelSecondsBefore = milliseconds / 1000.0;
}

}  // namespace numerale
