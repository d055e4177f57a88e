/*
 * Checks the interface's text catalogs: completeness against the Romanian one, the spelling of
 * counts, dates and formatted texts, the parsing of catalog source, and the choice of a language
 * for a device. The completeness test strips plural suffixes with the helpers below and compares
 * sets of keys, so languages with different plural forms can be matched. The other tests compare
 * fixed inputs with literal texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/CalendarDay.h"
#include "platform/text/Catalog.h"

namespace numerale {
namespace {

// The key a counted form belongs to ("setUp.items" for "setUp.items.few"), or the key itself.
std::string baseKey(const std::string& key) {
    for (const Catalog::PluralForm form :
         {Catalog::PluralForm::One, Catalog::PluralForm::Few, Catalog::PluralForm::Other}) {
        const std::string_view suffix = Catalog::suffix(form);
        // The key must be longer than the suffix, so a key that is nothing but a suffix comes back
        // whole, not empty.
        if (key.size() > suffix.size() && key.ends_with(suffix))
            return key.substr(0, key.size() - suffix.size());
    }
    return key;
}

std::set<std::string> baseKeys(const Catalog& catalog) {
    std::set<std::string> keys;
    // The set folds the plural forms of one text into a single key, so catalogs with different
    // numbers of forms can still be equal.
    for (const auto& [key, text] : catalog.entries()) keys.insert(baseKey(key));
    return keys;
}

// The placeholders of a text, "{0}", "{1}"...
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // Three characters cover a brace pair around one digit, so {0} to {9}. The set drops order
        // and repeats, which may differ between languages.
        found.insert(text.substr(at, 3));
    }
    return found;
}

// A new language's catalog is complete when it has every text of the Romanian one, each counted text in
// every form its plural rule has, with the same placeholders, and nothing the Romanian one lacks.
TEST(Catalogs, EachHasEveryTextOfTheRomanianOneWithItsPlaceholdersInEveryPluralForm) {
    const Catalog& romanian = Languages::romanian();
    // With a single catalog the loop would compare Romanian only with itself and prove nothing.
    ASSERT_GE(Languages::all().size(), 2u);
    for (const Catalog& catalog : Languages::all()) {
        SCOPED_TRACE(std::string(catalog.code()));
        EXPECT_EQ(baseKeys(catalog), baseKeys(romanian));
        for (const auto& [key, text] : romanian.entries()) {
            const std::string base = baseKey(key);
            if (base == key) {
                // text() answers an absent key with the key itself, so presence is settled first.
                ASSERT_TRUE(catalog.has(key)) << key;
                EXPECT_EQ(placeholders(std::string(catalog.text(key))), placeholders(text)) << key;
                continue;
            }
            // The forms come from the plural rule of the catalog under test. Each Romanian form of
            // a text passes here in turn, so its placeholders must agree with those of every form
            // in the other language.
            for (const Catalog::PluralForm form : catalog.pluralForms()) {
                const std::string formKey = base + std::string(Catalog::suffix(form));
                ASSERT_TRUE(catalog.has(formKey)) << formKey;
                EXPECT_EQ(placeholders(std::string(catalog.text(formKey))), placeholders(text)) << formKey;
            }
        }
        for (const std::string_view key : {"language.code", "language.name", "language.plural"}) {
            EXPECT_FALSE(catalog.text(key).empty()) << key;
        }
    }
}

TEST(Catalogs, CountsTakeTheFormOfTheirLanguage) {
    const Catalog& romanian = Languages::romanian();
    const Catalog& english = *Languages::find("en");
    // Romanian puts "de" before the noun when the last two digits are 20 or more, or 00 in a count
    // other than 0: 19 and 101 go without, while 20, 100 and 12345 take it.
    const struct {
        int64_t count;
        std::string_view romanian;
        std::string_view english;
    } cases[] = {
        {1, "1 exercițiu", "1 item"},           {2, "2 exerciții", "2 items"},
        {19, "19 exerciții", "19 items"},       {20, "20 de exerciții", "20 items"},
        {0, "0 exerciții", "0 items"},          {101, "101 exerciții", "101 items"},
        {100, "100 de exerciții", "100 items"}, {12345, "12\u00A0345 de exerciții", "12\u00A0345 items"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(romanian.counted("setUp.items", each.count), each.romanian);
        EXPECT_EQ(english.counted("setUp.items", each.count), each.english);
    }
    EXPECT_EQ(english.counted("progress.dayRow", 1, {"4 January 2027", "50%"}),
              "4 January 2027: 1 answer, 50% right at the first try");
}

TEST(Catalogs, DatesAndFormattedTextsAreWrittenAsEachLanguageWritesThem) {
    const Catalog& english = *Languages::find("en");
    EXPECT_EQ(english.date(2027, 1, 4), "4 January 2027");
    EXPECT_EQ(Languages::romanian().date(2026, 12, 25), "25 decembrie 2026");
    EXPECT_EQ(english.format("lives.left", {"4", "5"}), "Lives: 4 of 5");
    EXPECT_EQ(Languages::romanian().format("lives.left", {"4", "5"}), "Vieți: 4 din 5");
    EXPECT_EQ(english.text("no.such.key"), "no.such.key");
}

// The interface writes a Romanian date with the months the items' dates have; English its own.
TEST(Catalogs, DatesOfTheInterfaceAreInTheLanguageAndRomanianMonthsAreTheItemsOwn) {
    for (int32_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(Languages::romanian().text("month." + std::to_string(month)),
                  CalendarDay::monthName(month));
    }
    const int32_t day = *CalendarDay::fromIso("2027-01-04");
    EXPECT_EQ(CalendarDay::written(day, *Languages::find("en")), "4 January 2027");
    EXPECT_EQ(CalendarDay::written(day, Languages::romanian()), "4 ianuarie 2027");
    EXPECT_EQ(CalendarDay::dayAndMonth(day, *Languages::find("en")), "04/01");
    EXPECT_EQ(CalendarDay::dayAndMonth(day, Languages::romanian()), "04.01");
}

TEST(Catalogs, ParseSkipsCommentsAndBlankLinesAndKeepsLineBreaks) {
    // The doubled backslash puts a backslash and an n into the source, which parsing turns into a
    // line break. The real carriage return before the line feed must leave no trace in the value.
    const Catalog catalog =
        Catalog::parse("# a comment\n\nfirst = One\\ntwo\r\nno separator\nsecond =  Two  \n");
    EXPECT_EQ(catalog.text("first"), "One\ntwo");
    EXPECT_EQ(catalog.text("second"), "Two");
    EXPECT_EQ(catalog.entries().size(), 2u);
}

TEST(Languages, TheDeviceSpeaksTheLanguageChosenElseRomanianForARomanianReaderElseEnglish) {
    // A Romanian entry later in the preferences still wins over en-GB before it. Case and region
    // are ignored, so EN-us selects en.
    const struct {
        std::string_view chosen;
        std::vector<std::string> preferred;
        std::string_view spoken;
    } cases[] = {
        {"", {"ro-RO"}, "ro"},   {"", {"en-GB", "ro"}, "ro"}, {"", {"de-DE", "fr"}, "en"},
        {"", {}, "en"},          {"en", {"ro-RO"}, "en"},     {"ro", {"en-US"}, "ro"},
        {"xx", {"en-US"}, "en"}, {"EN-us", {}, "en"},         {"", {"RO"}, "ro"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Languages::forDevice(each.chosen, each.preferred).code(), each.spoken) << each.chosen;
    }
    EXPECT_EQ(Languages::find("fr"), nullptr);
}

}  // namespace
}  // namespace numerale
