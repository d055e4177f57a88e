#include "content/Vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "content/CalendarDay.h"
#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/SpokenWords.h"

namespace numerale {
namespace {

// The words that the items' builders write beside the numbers, months and fractions, a line per category: a
// builder that comes to write another adds it here.
constexpr auto kItemWords = std::to_array<std::string_view>({
    "ora", "minut", "minute",           // Ore: "ora două și un minut"
    "jumătate", "sfert", "fără",        // Ore said the colloquial way: "ora opt fără un sfert"
    "întâi",                            // Date: "întâi mai o mie nouă sute nouăzeci"
    "un", "leu", "lei", "ban", "bani",  // Bani: "un leu și doi bani", "douăzeci de lei"
    "virgulă", "la", "minus",           // Zecimale: "trei virgulă cinci la sută", "minus cinci grade"
    "grad", "grade",                    // Zecimale's temperatures: "un grad"
});

// What the page speaks of its own: the voice settings' sample (web/speech.js).
constexpr auto kFixedTexts = std::to_array<std::string_view>({"Bună ziua! Douăzeci și unu."});

constexpr int32_t kMonths = 12;

}  // namespace

std::vector<std::string> Vocabulary::words() {
    std::vector<std::string> words = RomanianNumberWords::words();
    for (int32_t month = 1; month <= kMonths; ++month) words.emplace_back(CalendarDay::monthName(month));
    for (int32_t fraction = 0; fraction < ItemBuilders::kFractionCount; ++fraction) {
        // "o doime", and "două treimi" up to "cincisprezece șaisprezecimi": halves come one at a time.
        const std::string_view name = ItemBuilders::fractionName(fraction);
        words.emplace_back(name);
        if (ItemBuilders::fractionDenominator(fraction) > 2) words.push_back(ItemBuilders::plural(name));
    }
    // Numărare: "o carte", "două cărți".
    for (const CountedNoun& noun : CountedNouns::all()) {
        words.emplace_back(noun.singular);
        words.emplace_back(noun.plural);
    }
    words.insert(words.end(), kItemWords.begin(), kItemWords.end());
    for (std::string_view text : kFixedTexts) {
        for (std::string& word : SpokenWords::of(text)) words.push_back(std::move(word));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::span<const std::string_view> Vocabulary::fixedTexts() { return kFixedTexts; }

}  // namespace numerale
