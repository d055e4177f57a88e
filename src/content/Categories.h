#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/CategoryKeys.h"
#include "content/Difficulty.h"
#include "content/ExerciseItem.h"
#include "content/NumeralReader.h"
#include "platform/random/RandomSource.h"
#include "platform/text/Catalog.h"

namespace numerale {

// Whole numbers from `lowest` to `highest`, both included.
struct Range {
    int32_t lowest;
    int32_t highest;
};

// The groups of the writing activity's keyboard, beyond the digits, that answers of a category need.
struct KeyGroups {
    bool money = false;    // "," and " lei"
    bool slash = false;    // "/"
    bool dot = false;      // "."
    bool colon = false;    // ":"
    bool measure = false;  // "%", "−" and "°C", with the "," of sums and the "." of dates
    // The layout of Roman numerals: the only one when every selected category needs it, else behind the
    // switch between the layouts.
    bool romanLayout = false;

    constexpr KeyGroups& operator|=(const KeyGroups& other) {
        money = money || other.money;
        slash = slash || other.slash;
        dot = dot || other.dot;
        colon = colon || other.colon;
        measure = measure || other.measure;
        romanLayout = romanLayout || other.romanLayout;
        return *this;
    }
};

// A text typed for an item's written form, and whether the writing activity takes it as the right answer.
struct TypedAnswer {
    std::string_view written;
    std::string_view typed;
    bool right;
};

// All that the program knows of one category, one row of the category table.
struct Category {
    std::string_view key;  // a `CategoryKeys` constant
    // Its names are in the interface's catalogs, under "category.<key>.": "name" (what the learner reads in
    // the set-up menu, on the progress screen and in the command's report), "brief" (where room is short, in
    // the summary's rows and under the chart's bars) and "spoken" (what screen readers say); "suffix" too,
    // for a category with a title suffix, in the prompt of a level that does not show the item.
    // The difficulty a practice starts it at, which the set-up menu changes; none for a category drawn alike
    // at every difficulty.
    std::optional<Difficulty> difficulty = Difficulty::Easy;
    // Where its leading value is drawn from at Easy, Medium and Hard.
    std::array<Range, 3> ranges{};
    // Draws its item from `random`, the leading value within `range`, the range of `difficulty`.
    ExerciseItem (*build)(RandomSource& random, Range range, Difficulty difficulty) = nullptr;
    bool writable = true;  // the writing activity asks it
    // Whether the speaking activity holds a value said in the wrong gender, or with its "de" wrong, a wrong
    // answer, as it is where the agreement is what is practised; else such a value is right, its words shown.
    bool formCounts = false;
    KeyGroups keyGroups{};
    // Whether a typed answer that is not the written form is right as well; none when only that form is.
    bool (*alsoRight)(std::string_view typed, std::string_view written) = nullptr;
    // What the writing activity takes for its items, and what it does not: the rule by example, which the
    // tests check the activity against.
    std::span<const TypedAnswer> typedAnswers{};
    // The catalog key of the remark that a right answer typed otherwise than Romanian writes it earns ("3.5"
    // for "3,5"), or empty; none when there is no such answer.
    std::string_view (*remarkOn)(std::string_view typed, std::string_view written) = nullptr;
    // The part of a written form that the writing activity asks the learner to type, the rest standing
    // beside the box ("21" of "21 de cărți"); none when the whole is typed.
    std::string_view (*typedPart)(std::string_view written) = nullptr;
    // A distractor near `item` for the understanding activity ("22 de cărți" and "21 cărți" for "21 de
    // cărți"), drawn from `random`; none when the category has none, or not for this item.
    std::optional<ExerciseItem> (*lookalike)(RandomSource& random, const ExerciseItem& item) = nullptr;
    std::string_view titleSuffix{};  // after the item's words in the activities' title
    // The item of a written form that an earlier version of the app wrote and a learner's history may
    // still hold ("37,00 RON", "5/3/1999"), built as today; none for any other text.
    std::optional<ExerciseItem> (*fromOlderForm)(std::string_view written) = nullptr;
    // The single value that a recognised alternative names, as its written form, or none.
    std::optional<NumeralHeard> (*heard)(std::string_view text) = nullptr;

    // The range at `level`; a value other than Easy or Medium is Hard.
    Range rangeAt(Difficulty level) const;
};

// The category table.
class Categories {
  public:
    Categories() = delete;

    // The number of rows; the table checks, where it is written, that each row is filled in.
    static constexpr size_t kCount = 10;

    // Every category, in the order the set-up menu lists them.
    static const std::array<Category, kCount>& all();
    // The category of `key`, compared exactly, or nullptr.
    static const Category* find(std::string_view key);
    // Its place in `all()`.
    static size_t indexOf(const Category& category);
    // The name a learner reads for `key` in the language of `texts`, where room is short, and what screen
    // readers say; an unknown key is shown as it is.
    static std::string_view shownName(std::string_view key, const Catalog& texts);
    static std::string_view briefName(std::string_view key, const Catalog& texts);
    static std::string_view spokenName(std::string_view key, const Catalog& texts);
    // The key of the category that `name` names by its key or by the name a learner reads in any language
    // ("Fracții" or "Fractions" for "Fractii"); `name` itself when none does.
    static std::string_view keyNamed(std::string_view name);
    // `item` of the category `key` in the forms its items have today: one that an earlier version wrote
    // in an older form is built anew from its value; any other as it is.
    static ExerciseItem inTodaysForms(std::string_view key, const ExerciseItem& item);
    // The difficulties a practice starts at.
    static std::array<Difficulty, kCount> initialDifficulties();
};

// Every category's difficulty, in the order of the table; a category without one is at Easy.
using Difficulties = std::array<Difficulty, Categories::kCount>;

// Into `into`, the difficulties of `from` of the categories that have one.
void takeDifficulties(Difficulties& into, const Difficulties& from);

}  // namespace numerale
