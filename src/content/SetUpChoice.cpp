/*
 * Turns the set-up choice into lines of text and back, and copies it out of and into a Practice.
 * Reading starts from the defaults and lets a line overwrite its field only once the value has
 * passed its check, so lines may come in any order and a later valid line for the same field wins.
 * Writing and reading must agree on the field names and on spaces and line breaks as separators.
 */
#include "content/SetUpChoice.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace numerale {
namespace {

constexpr int32_t kLargestCount = 999;

// The text's words, split at spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < line.size();) {
        // With no further space, find gives npos, which min turns into the line's end; the step
        // past it then ends the loop. Two spaces in a row give end == at, so no empty word is
        // kept.
        const size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A whole number from `lowest` to `highest` written in decimal digits alone, or none.
std::optional<int32_t> numberWithin(std::string_view text, int32_t lowest, int32_t highest) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "5x" and the sign check "-0", which would otherwise pass as 0. Empty
    // text already fails with an error, so front() is not reached on it.
    if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
    if (value < lowest || value > highest) return std::nullopt;
    return value;
}

// Leaves `count` as it was when the text is refused: "lives 1000" keeps the default 5.
void readCount(std::string_view text, int32_t& count) {
    if (const std::optional<int32_t> read = numberWithin(text, 0, kLargestCount)) count = *read;
}

void readField(SetUpChoice& choice, const std::vector<std::string_view>& words) {
    const std::string_view field = words.front();
    if (field == "categories") {
        std::vector<std::string> categories;
        for (size_t i = 1; i < words.size(); ++i) {
            if (Categories::find(words[i]) != nullptr) categories.emplace_back(words[i]);
        }
        // Unknown keys were dropped above; when none is left, the categories already set stay, so
        // a line cannot empty the list.
        if (!categories.empty()) choice.categories = std::move(categories);
        return;
    }
    if (words.size() == 3 && field == "difficulty") {
        const Category* category = Categories::find(words[1]);
        const std::optional<int32_t> level = numberWithin(words[2], 0, 2);
        if (category != nullptr && category->difficulty && level) {
            choice.difficulties[Categories::indexOf(*category)] = static_cast<Difficulty>(*level);
        }
        return;
    }
    if (words.size() != 2) return;
    if (field == "mode") {
        if (const std::optional<int32_t> mode = numberWithin(words[1], 0, 2))
            choice.mode = static_cast<Mode>(*mode);
    } else if (field == "lives") {
        readCount(words[1], choice.lives);
    } else if (field == "buttons") {
        readCount(words[1], choice.answerButtons);
    } else if (field == "exercises") {
        readCount(words[1], choice.exercises);
    }
}

}  // namespace

SetUpChoice SetUpChoice::of(const Practice& practice) {
    SetUpChoice choice;
    choice.mode = practice.mode;
    choice.categories = practice.setUpCategories;
    choice.difficulties = practice.difficulties;
    choice.lives = practice.lives;
    choice.answerButtons = practice.answerButtons;
    choice.exercises = practice.levelLength;
    return choice;
}

std::string SetUpChoice::serialize() const {
    std::string text = "mode " + std::to_string(static_cast<int32_t>(mode)) + "\ncategories";
    for (const std::string& key : categories) text += " " + key;
    text += "\n";
    for (const Category& category : Categories::all()) {
        // readField ignores a difficulty line for such a category, so none is written.
        if (!category.difficulty) continue;
        const Difficulty level = difficulties[Categories::indexOf(category)];
        text += "difficulty " + std::string(category.key) + " " +
                std::to_string(static_cast<int32_t>(level)) + "\n";
    }
    return text + "lives " + std::to_string(lives) + "\nbuttons " + std::to_string(answerButtons) +
           "\nexercises " + std::to_string(exercises) + "\n";
}

SetUpChoice SetUpChoice::parse(std::string_view text) {
    SetUpChoice choice;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::vector<std::string_view> words = wordsOf(text.substr(at, end - at));
        // readField takes the first word unchecked, so a blank line must not reach it.
        if (!words.empty()) readField(choice, words);
        at = end + 1;
    }
    return choice;
}

void SetUpChoice::applyTo(Practice& practice) const {
    practice.mode = mode;
    practice.setUpCategories = categories;
    takeDifficulties(practice.difficulties, difficulties);
    practice.lives = lives;
    practice.answerButtons = answerButtons;
    practice.levelLength = exercises;
}

}  // namespace numerale
