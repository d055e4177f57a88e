#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/Categories.h"
#include "content/CategoryKeys.h"
#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "content/Vocabulary.h"
#include "platform/text/RomanianNumberWords.h"
#include "platform/text/SpokenWords.h"
#include "support/WholeRange.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The vocabulary, and which of its words the texts checked so far have spoken (threads may mark at once).
class VoiceClips {
  public:
    VoiceClips() : words_(Vocabulary::words()), spoken_(words_.size()) {
        for (size_t at = 0; at < words_.size(); ++at) places_.emplace(words_[at], at);
    }

    // The words of the text said aloud that have no clip.
    std::vector<std::string> missingFrom(std::string_view text) {
        std::vector<std::string> missing;
        SpokenWords::forEach(text, [&](std::string_view word) {
            const auto found = places_.find(word);
            if (found == places_.end()) {
                missing.emplace_back(word);
            } else if (std::atomic<bool>& mark = spoken_[found->second];
                       !mark.load(std::memory_order_relaxed)) {
                mark.store(true, std::memory_order_relaxed);
            }
        });
        return missing;
    }

    std::vector<std::string> unspoken() const {
        std::vector<std::string> left;
        for (size_t at = 0; at < words_.size(); ++at) {
            if (!spoken_[at].load()) left.push_back(words_[at]);
        }
        return left;
    }

  private:
    std::vector<std::string> words_;
    std::unordered_map<std::string_view, size_t> places_;  // in words_
    std::vector<std::atomic<bool>> spoken_;
};

// Every text one kind of text can say, numbered from 0: `count` of them, `write(i, text)` puts the i-th in
// `text` (nothing for a number that names none).
struct SpokenTexts {
    std::string_view name;
    int32_t count;
    std::function<void(int32_t i, std::string& text)> write;

    std::string text(int32_t i) const {
        std::string text;
        write(i, text);
        return text;
    }
};

void PrintTo(const SpokenTexts& texts, std::ostream* os) { *os << texts.name; }

constexpr int32_t kMinutesADay = 24 * 60;
constexpr int32_t kFirstYear = 1900, kYears = 2100 - kFirstYear + 1;
constexpr int32_t kDayNumbers = 31;  // every day a month may have, in every month: the dates and a few more
constexpr int32_t kLeiAndBani = 1000 * 100;
constexpr int32_t kMostNumerators = 16;

// The texts of items made by `item(i)`: their words, which text-to-speech is given in lower case
// (`wordsAloud`) and which SpokenWords lower-cases alike.
template <typename Item>
std::function<void(int32_t, std::string&)> aloud(Item item) {
    return [item](int32_t i, std::string& text) { text = std::move(item(i).words); };
}

// The cardinals are many: written without a new text each time.
std::function<void(int32_t, std::string&)> cardinals(Gender gender) {
    return [gender](int32_t n, std::string& text) {
        text.clear();
        RomanianNumberWords::appendCardinal(text, n, gender);
    };
}

void fraction(int32_t i, std::string& text) {
    const int32_t index = i / kMostNumerators;
    const int32_t numerator = i % kMostNumerators + 1;
    text = numerator < ItemBuilders::fractionDenominator(index)
               ? ItemBuilders::fractionItem(index, numerator).wordsAloud()
               : std::string();
}

// The ordinals one by one below 100,000, then a hundred apart up to the last: an ordinal's words are the
// cardinal's, whose every word comes below, with the ending of its last word, which comes below as well but
// for the round millions' ("al milionulea", "a două milioana").
constexpr int32_t kEveryOrdinalBelow = 100'000;
constexpr int32_t kOrdinalTexts = kEveryOrdinalBelow + RomanianNumberWords::kMaxOrdinal / 100;
int32_t ordinalAt(int32_t i) {
    return i < kEveryOrdinalBelow ? std::max(i, 1) : (i - kEveryOrdinalBelow + 1) * 100;
}

ExerciseItem date(int32_t i) {
    const int32_t day = i % kDayNumbers + 1;
    const int32_t month = i / kDayNumbers % 12 + 1;
    return ItemBuilders::dateItem(day, month, kFirstYear + i / (kDayNumbers * 12));
}

// Every noun counted by 1 to 1000: the counts' words are the cardinals', checked whole below.
constexpr int32_t kCountsPerNoun = 1000;
ExerciseItem counted(int32_t i) {
    const std::vector<CountedNoun>& nouns = CountedNouns::all();
    const auto noun = static_cast<size_t>(i / kCountsPerNoun);
    return ItemBuilders::countedItem({i % kCountsPerNoun + 1, &nouns[noun]});
}

// Every group of four digits, then of three, with their leading zeros.
constexpr int32_t kPhoneGroups = 10'000 + 1000;
ExerciseItem phoneGroup(int32_t i) {
    const bool four = i < 10'000;
    std::string digits = std::to_string(four ? i : i - 10'000);
    digits.insert(0, (four ? 4 : 3) - digits.size(), '0');
    return ItemBuilders::phoneItem(digits);
}

// Every whole part up to 99 with each fraction up to two digits, as a number, a percentage and a
// temperature (whole, below zero for an odd fraction's index).
constexpr int32_t kDecimalsPerWhole = 3 * 100;
ExerciseItem decimalNumber(int32_t i) {
    const int32_t whole = i / kDecimalsPerWhole;
    const int32_t unit = i % kDecimalsPerWhole / 100;
    const int32_t after = i % 100;
    if (unit == 2)
        return ItemBuilders::decimalItem({whole, "", whole > 0 && after % 2 == 1, DecimalUnit::Degrees});
    const std::string fraction = after == 0 ? std::string() : std::to_string(after);
    return ItemBuilders::decimalItem(
        {whole, fraction, false, unit == 0 ? DecimalUnit::None : DecimalUnit::Percent});
}

// The texts of each category's items over the whole of its ranges (the key names the category), the
// cardinals in both genders (Numere's items say every masculine one), and what the app speaks beside its
// items.
const std::vector<SpokenTexts>& everySpokenText() {
    static const std::vector<SpokenTexts> texts = {
        {CategoryKeys::numere, RomanianNumberWords::kMaxCardinal + 1,
         aloud([](int32_t n) { return ItemBuilders::wholeNumberItem(n, Difficulty::Hard); })},
        {CategoryKeys::romane, RomanianNumberWords::kMaxRoman,
         aloud([](int32_t i) { return ItemBuilders::romanItem(i + 1); })},
        {CategoryKeys::ordinale, kOrdinalTexts,
         aloud([](int32_t i) { return ItemBuilders::ordinalItem(ordinalAt(i)); })},
        {"feminine ordinals", kOrdinalTexts,
         aloud([](int32_t i) { return ItemBuilders::ordinalItem(ordinalAt(i), Gender::Feminine); })},
        {CategoryKeys::ore, kMinutesADay,
         aloud([](int32_t i) { return ItemBuilders::hourItem(i / 60, i % 60); })},
        {"clock times said the colloquial way", kMinutesADay,
         aloud([](int32_t i) { return ItemBuilders::hourItem(i / 60, i % 60, ClockSaying::Colloquial); })},
        {CategoryKeys::date, kYears * 12 * kDayNumbers, aloud(date)},
        {CategoryKeys::bani, kLeiAndBani,
         aloud([](int32_t i) { return ItemBuilders::moneyItem(i / 100, i % 100); })},
        {CategoryKeys::fractii, ItemBuilders::kFractionCount * kMostNumerators, fraction},
        {CategoryKeys::numarare, static_cast<int32_t>(CountedNouns::all().size()) * kCountsPerNoun,
         aloud(counted)},
        {CategoryKeys::telefon, kPhoneGroups, aloud(phoneGroup)},
        {CategoryKeys::zecimale, 100 * kDecimalsPerWhole, aloud(decimalNumber)},
        {"feminine cardinals", RomanianNumberWords::kMaxCardinal + 1, cardinals(Gender::Feminine)},
        {"fixed texts", static_cast<int32_t>(Vocabulary::fixedTexts().size()),
         [](int32_t i, std::string& text) { text = Vocabulary::fixedTexts()[static_cast<size_t>(i)]; }},
    };
    return texts;
}

TEST(VocabularySources, EveryCategoryHasItsTextsChecked) {
    for (const Category& category : Categories::all()) {
        EXPECT_TRUE(std::any_of(everySpokenText().begin(), everySpokenText().end(),
                                [&](const SpokenTexts& texts) { return texts.name == category.key; }))
            << category.key << " has no row in everySpokenText()";
    }
}

class VocabularyFullRange : public ::testing::TestWithParam<SpokenTexts> {};

// Natively every text. The web build, which runs the same code on one thread, takes every 16th text of the
// kinds that have millions, and the others whole.
int32_t stepThrough(int32_t count) {
#ifdef __EMSCRIPTEN__
    constexpr int32_t kMillion = 1'000'000;
    return count > kMillion ? 16 : 1;
#else
    static_cast<void>(count);
    return 1;
#endif
}

// A text that needs a word with no clip fails here, naming the word and where to add it.
TEST_P(VocabularyFullRange, EverySpokenTextSplitsIntoWordsThatHaveAClip) {
    const SpokenTexts& texts = GetParam();
    const int32_t step = stepThrough(texts.count);
    VoiceClips clips;
    const auto spokenInClips = [&](int32_t taken, std::string& text) {
        texts.write(taken * step, text);
        return clips.missingFrom(text).empty();
    };
    for (int32_t taken : valuesThatFail(0, (texts.count - 1) / step, spokenInClips)) {
        const int32_t i = taken * step;
        ADD_FAILURE() << "\"" << texts.text(i) << "\" needs "
                      << ::testing::PrintToString(clips.missingFrom(texts.text(i)))
                      << ", which the vocabulary lacks: add them to its sources (src/content/Vocabulary.cpp)";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfText, VocabularyFullRange, ::testing::ValuesIn(everySpokenText()),
                         [](const auto& param) {
                             std::string name(param.param.name);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The clips' file holds no word the app never says: each kind of text, whole or a hundred thousand texts
// spread over it, speaks every word of the vocabulary.
TEST(Vocabulary, EveryWordIsSpokenBySomeText) {
    constexpr int32_t kMostTexts = 100'000;
    VoiceClips clips;
    for (const SpokenTexts& texts : everySpokenText()) {
        const int32_t step = std::max(1, texts.count / kMostTexts);
        for (int32_t i = 0; i < texts.count; i += step) clips.missingFrom(texts.text(i));
    }
    EXPECT_THAT(clips.unspoken(), IsEmpty());
}

TEST(Vocabulary, AWordWithNoClipIsFound) {
    VoiceClips clips;
    EXPECT_THAT(clips.missingFrom("douăzeci și doi de elefanți"), ElementsAre("elefanți"));
    EXPECT_THAT(clips.missingFrom("Ora două și un minut."), IsEmpty());
}

TEST(Vocabulary, HoldsEachWordOnceInLowerCaseInByteOrder) {
    const std::vector<std::string> words = Vocabulary::words();
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
    for (const std::string& word : words) EXPECT_THAT(SpokenWords::of(word), ElementsAre(word));
}

// ---- What a text is said in -------------------------------------------------------------------------------

TEST(SpokenWords, SaysLettersInLowerCaseAndDigitsAsTheirCardinal) {
    struct Case {
        std::string_view text;
        std::vector<std::string> words;
    };
    for (const Case& c : std::vector<Case>{
             {"", {}},
             {"  ", {}},
             {"Bună ziua! Douăzeci și unu.", {"bună", "ziua", "douăzeci", "și", "unu"}},
             {"ȘAPTE ȚĂRI", {"șapte", "țări"}},
             {"25 decembrie 2026",
              {"douăzeci", "și", "cinci", "decembrie", "două", "mii", "douăzeci", "și", "șase"}},
             {"ora 7:05", {"ora", "șapte", "zero", "cinci"}},
             {"1\u00a0234", {"unu", "două", "sute", "treizeci", "și", "patru"}},
             {"al 5-lea", {"al", "cinci", "lea"}},
             {"0", {"zero"}},
             {"12345678", {"unu", "doi", "trei", "patru", "cinci", "șase", "șapte", "opt"}},
             {"a\xff"
              "b",
              {"a", "b"}},
         }) {
        EXPECT_EQ(SpokenWords::of(c.text), c.words) << c.text;
    }
    EXPECT_EQ(SpokenWords::joined(" Ora  DOUĂ. "), "ora două");
}

}  // namespace
}  // namespace numerale
