/*
 * Checks the nouns that the counting category uses and the Romanian grammar that joins them to a
 * number. The noun list is looked up and parsed first. Counts are then built into items by
 * ItemBuilders, whose words and written form are compared with the expected ones and handed to
 * CategoryReader, which must hear the same count and noun in agreement. A table spells out the
 * boundary cases, and a sweep applies the same rules to long runs of counts for a noun of each
 * gender.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "content/CategoryKeys.h"
#include "content/CategoryReader.h"
#include "content/CountedNouns.h"
#include "content/ItemBuilders.h"
#include "platform/text/RomanianNumberWords.h"
#include "support/WholeRange.h"

namespace numerale {
namespace {

// Looks a noun up by its singular. ASSERT macros return from a void function and cannot be used
// here, so a noun that is not found is reported by EXPECT and replaced by an empty one, which
// spares the callers a null reference.
const CountedNoun& noun(std::string_view singular) {
    const CountedNoun* found = CountedNouns::find(singular);
    EXPECT_NE(found, nullptr) << singular;
    // Static, because the function returns a reference that has to outlive the call.
    static const CountedNoun kNone{"", "", NounGender::Masculine};
    return found == nullptr ? kNone : *found;
}

TEST(CountedNouns, TheCompiledListHoldsEveryNounWithItsPluralAndGender) {
    // Adding or removing a noun in the list means changing this number too.
    EXPECT_EQ(CountedNouns::all().size(), 31U);
    for (const auto& [singular, plural, gender] : {std::tuple{"elev", "elevi", NounGender::Masculine},
                                                   {"an", "ani", NounGender::Masculine},
                                                   {"carte", "cărți", NounGender::Feminine},
                                                   {"zi", "zile", NounGender::Feminine},
                                                   {"caiet", "caiete", NounGender::Neuter},
                                                   {"măr", "mere", NounGender::Neuter},
                                                   {"minut", "minute", NounGender::Neuter}}) {
        const CountedNoun& found = noun(singular);
        EXPECT_EQ(found.plural, plural);
        EXPECT_EQ(found.gender, gender) << singular;
        // The plural leads to the very same entry as the singular, not to an equal copy.
        EXPECT_EQ(CountedNouns::find(plural), &found);
    }
    EXPECT_EQ(CountedNouns::find("pix"), nullptr);
}

TEST(CountedNouns, AListOfAnotherShapeIsRefusedWhole) {
    // A comment line, a heading, a line ending in CR LF and a blank line may all stand in a list:
    // this text holds each of them and still gives two nouns.
    const auto parsed =
        CountedNouns::parse("# nouns\nsingular\tplural\tgender\nelev\televi\tm\r\n\ncarte\tcărți\tf\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->size(), 2U);
    // These rows lack the gender, give an unknown one, leave the plural empty, use spaces for
    // tabs, or carry a fourth field. The answer is no list at all, not a shorter one.
    for (const std::string_view broken :
         {"elev\televi\n", "elev\televi\tx\n", "elev\t\tm\n", "elev elevi m\n", "elev\televi\tm\textra\n"}) {
        EXPECT_FALSE(CountedNouns::parse(broken).has_value()) << broken;
    }
}

// The forms at every boundary of the agreement and of "de", for a noun of each gender.
struct Forms {
    int32_t count;
    std::string_view masculine, feminine, neuter;  // of "elev", "carte", "caiet"
};

TEST(CountedNouns, TheNumeralAgreesWithTheNounAndTakesDeByItsLastTwoDigits) {
    // The rows sit on both sides of each change: 19 goes without "de" and 20 takes it, 101 ends in
    // 01 and drops it, 120 ends in 20 and takes it again. 1 is the only count with a singular
    // noun, and the gender shows in numbers ending in 1, 2 or 12.
    for (const Forms& forms : {
             Forms{1, "un elev", "o carte", "un caiet"},
             {2, "doi elevi", "două cărți", "două caiete"},
             {12, "doisprezece elevi", "douăsprezece cărți", "douăsprezece caiete"},
             {19, "nouăsprezece elevi", "nouăsprezece cărți", "nouăsprezece caiete"},
             {20, "douăzeci de elevi", "douăzeci de cărți", "douăzeci de caiete"},
             {21, "douăzeci și unu de elevi", "douăzeci și una de cărți", "douăzeci și unu de caiete"},
             {22, "douăzeci și doi de elevi", "douăzeci și două de cărți", "douăzeci și două de caiete"},
             {100, "o sută de elevi", "o sută de cărți", "o sută de caiete"},
             {101, "o sută unu elevi", "o sută una cărți", "o sută unu caiete"},
             {120, "o sută douăzeci de elevi", "o sută douăzeci de cărți", "o sută douăzeci de caiete"},
             {1000, "o mie de elevi", "o mie de cărți", "o mie de caiete"},
             {1001, "o mie unu elevi", "o mie una cărți", "o mie unu caiete"},
             {1'000'000, "un milion de elevi", "un milion de cărți", "un milion de caiete"},
         }) {
        for (const auto& [singular, words] :
             {std::pair{"elev", forms.masculine}, {"carte", forms.feminine}, {"caiet", forms.neuter}}) {
            const CountOf counted{forms.count, &noun(singular)};
            const ExerciseItem item = ItemBuilders::countedItem(counted);
            // The table is in lower case, while an item's words start with a capital.
            EXPECT_EQ(item.words, ItemBuilders::capitalizeFirst(words));
            const std::string digits = std::to_string(forms.count);
            const std::string_view nounForm =
                forms.count == 1 ? counted.noun->singular : counted.noun->plural;
            // The written form follows the same rule as the words: "19 elevi", but "20 de elevi".
            const std::string_view de = RomanianNumberWords::takesDe(forms.count) ? " de " : " ";
            EXPECT_EQ(item.written, digits + std::string(de) + std::string(nounForm));
            // The reader is given the lower-case words from the table, so it is tested apart from
            // the words the builder made.
            const std::optional<NumeralHeard> heard = CategoryReader::read(CategoryKeys::numarare, words);
            ASSERT_TRUE(heard.has_value()) << words;
            EXPECT_EQ(heard->written, item.written) << words;
            EXPECT_TRUE(heard->agrees) << words;
        }
    }
}

// Every count of Hard's range, of a noun of each gender: its words read back as its written form, in
// agreement, and say "de" exactly when its last two digits are 00 or 20 to 99.
TEST(CountedNouns, EveryCountOfEachGenderFollowsTheRules) {
    for (const std::string_view singular : {"elev", "carte", "caiet"}) {
        const CountedNoun& counted = noun(singular);
        // Reports a failure by returning false and changes nothing it captures, so the counts can
        // be checked in any order. The unnamed string is there only to fit the signature that
        // valuesThatFail calls.
        const auto holds = [&counted](int32_t count, std::string&) {
            const ExerciseItem item = ItemBuilders::countedItem({count, &counted});
            // 119 gives 19 and no "de", 120 gives 20 and "de", 200 gives 0 and "de".
            const int32_t lastTwo = count % 100;
            const bool de = lastTwo == 0 || lastTwo >= 20;
            // The plural is part of the search because a large number has a "de" of its own: the
            // words for 20001 contain "de mii" although no "de" stands before the noun.
            const bool saysDe = item.words.find(" de " + std::string(counted.plural)) != std::string::npos;
            const std::optional<NumeralHeard> heard =
                CategoryReader::read(CategoryKeys::numarare, item.words);
            // The written form is also passed through heard(), which must return it unchanged.
            return saysDe == (de && count > 1) && heard && heard->written == item.written && heard->agrees &&
                   CategoryReader::heard(CategoryKeys::numarare, item.written) == item.written;
        };
#ifdef __EMSCRIPTEN__
        constexpr int32_t kLast = 20'000;  // one thread: the low counts, where the rules change most
#else
        constexpr int32_t kLast = 1'000'000;
#endif
        // valuesThatFail hands back the counts that broke a rule, and each is reported with its
        // words, built again here.
        for (const int32_t count : valuesThatFail(1, kLast, holds)) {
            ADD_FAILURE() << ItemBuilders::countedItem({count, &counted}).words;
        }
    }
}

}  // namespace
}  // namespace numerale
