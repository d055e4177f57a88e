/*
 * Checks how ItemBuilders words each kind of item and what ItemSource draws. The first part
 * compares items built from fixed numbers with their three expected texts. The second part hosts
 * an ItemSource on an engine with a seeded random source and draws many items, to check ranges,
 * complete sets and frequencies. A test must select its categories in Practice before it creates a
 * HostedGenerator, because the component copies the keys when it starts. Practice belongs to the
 * test and is shared by its generators, while each generator has an engine of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "activities/ItemSource.h"
#include "content/Categories.h"
#include "content/DrawItem.h"
#include "content/ItemBuilders.h"
#include "content/Practice.h"
#include "support/EngineFixture.h"
#include "support/PracticeDifficulty.h"

namespace numerale {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// The builder call in item has run before the test body starts, so the test itself only compares
// texts; what is the name printed when a case fails.
struct ItemCase {
    const char* what;
    ExerciseItem item;
    ExerciseItem expected;
};

void PrintTo(const ItemCase& itemCase, std::ostream* os) { *os << itemCase.what; }

class WholeItems : public ::testing::TestWithParam<ItemCase> {};

// The texts can differ in more than the capital: 1:07 is "01:07" in figures, "Ora unu și șapte
// minute" in words and "ora unu și 7 minute" when spoken. Separate comparisons make a failure name
// the wrong one.
TEST_P(WholeItems, WritesTheQuantityThreeWays) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(c.item.written, c.expected.written);
    EXPECT_EQ(c.item.words, c.expected.words);
    EXPECT_EQ(c.item.spoken, c.expected.spoken);
}

// The cases sit where the wording changes. A counted noun takes "de" from 20 on, unless the last
// two digits are between 1 and 19: 14:19 has "19 minute" but 14:20 "20 de minute", and 219 lei
// goes without while 100 and 120 lei have it. A single leu, ban or minute is a word even in the
// spoken text, as is the hour one. In fractionItem the first argument is a position among the
// denominators and the second the numerator: (0, 1) is 1/2, (2, 3) is 3/4 and position 9 is 16,
// giving 15/16.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, WholeItems,
    ::testing::Values(
        ItemCase{
            "Numere Easy 7", ItemBuilders::wholeNumberItem(7, Difficulty::Easy), {"7", "Șapte", "șapte"}},
        ItemCase{"Numere Easy 0", ItemBuilders::wholeNumberItem(0, Difficulty::Easy), {"0", "Zero", "zero"}},
        ItemCase{"Numere Medium 21",
                 ItemBuilders::wholeNumberItem(21, Difficulty::Medium),
                 {"21", "Douăzeci și unu", "douăzeci și unu"}},
        ItemCase{"Numere Hard 9999999",
                 ItemBuilders::wholeNumberItem(9'999'999, Difficulty::Hard),
                 {"9999999", "Nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouă",
                  "nouă milioane nouă sute nouăzeci și nouă de mii nouă sute nouăzeci și nouă"}},
        ItemCase{"Romane 1994",
                 ItemBuilders::romanItem(1994),
                 {"MCMXCIV", "O mie nouă sute nouăzeci și patru", "o mie nouă sute nouăzeci și patru"}},
        ItemCase{"Ordinale 5", ItemBuilders::ordinalItem(5), {"al 5-lea", "Al cincilea", "al cincilea"}},
        ItemCase{"Ordinale 1", ItemBuilders::ordinalItem(1), {"primul", "Primul", "primul"}},
        ItemCase{"Ordinale 21000",
                 ItemBuilders::ordinalItem(21000),
                 {"al 21000-lea", "Al douăzeci și una de miilea", "al douăzeci și una de miilea"}},
        ItemCase{"Ordinale 8", ItemBuilders::ordinalItem(8), {"al 8-lea", "Al optulea", "al optulea"}},
        ItemCase{"Ordinale 2 feminine",
                 ItemBuilders::ordinalItem(2, Gender::Feminine),
                 {"a 2-a", "A doua", "a doua"}},
        ItemCase{"Ordinale 1 feminine",
                 ItemBuilders::ordinalItem(1, Gender::Feminine),
                 {"prima", "Prima", "prima"}},
        ItemCase{"Ordinale 1000 feminine",
                 ItemBuilders::ordinalItem(1000, Gender::Feminine),
                 {"a 1000-a", "A o mia", "a o mia"}},
        ItemCase{"Ore 5:00", ItemBuilders::hourItem(5, 0), {"05:00", "Ora cinci", "ora 5"}},
        ItemCase{"Ore 1:07",
                 ItemBuilders::hourItem(1, 7),
                 {"01:07", "Ora unu și șapte minute", "ora unu și 7 minute"}},
        ItemCase{"Ore 21:11",
                 ItemBuilders::hourItem(21, 11),
                 {"21:11", "Ora douăzeci și unu și unsprezece minute", "ora 21 și 11 minute"}},
        ItemCase{"Ore 2:21",
                 ItemBuilders::hourItem(2, 21),
                 {"02:21", "Ora două și douăzeci și unu de minute", "ora 2 și 21 de minute"}},
        ItemCase{"Ore 14:19",
                 ItemBuilders::hourItem(14, 19),
                 {"14:19", "Ora paisprezece și nouăsprezece minute", "ora 14 și 19 minute"}},
        ItemCase{"Ore 14:20",
                 ItemBuilders::hourItem(14, 20),
                 {"14:20", "Ora paisprezece și douăzeci de minute", "ora 14 și 20 de minute"}},
        ItemCase{"Ore 14:18",
                 ItemBuilders::hourItem(14, 18),
                 {"14:18", "Ora paisprezece și optsprezece minute", "ora 14 și 18 minute"}},
        ItemCase{"Ore 12:32",
                 ItemBuilders::hourItem(12, 32),
                 {"12:32", "Ora douăsprezece și treizeci și două de minute", "ora 12 și 32 de minute"}},
        ItemCase{"Ore 21:00", ItemBuilders::hourItem(21, 0), {"21:00", "Ora douăzeci și unu", "ora 21"}},
        ItemCase{"Ore 0:00", ItemBuilders::hourItem(0, 0), {"00:00", "Ora zero", "ora 0"}},
        ItemCase{"Ore 0:02",
                 ItemBuilders::hourItem(0, 2),
                 {"00:02", "Ora zero și două minute", "ora 0 și 2 minute"}},
        ItemCase{"Ore 23:01",
                 ItemBuilders::hourItem(23, 1),
                 {"23:01", "Ora douăzeci și trei și un minut", "ora 23 și un minut"}},
        ItemCase{"Ore 10:51",
                 ItemBuilders::hourItem(10, 51),
                 {"10:51", "Ora zece și cincizeci și unu de minute", "ora 10 și 51 de minute"}},
        ItemCase{"Ore 22:05",
                 ItemBuilders::hourItem(22, 5),
                 {"22:05", "Ora douăzeci și două și cinci minute", "ora 22 și 5 minute"}},
        // The colloquial sayings, the hour after "fără" included; a time without one is said as the clock
        // shows it.
        ItemCase{"Ore 8:30 colloquial",
                 ItemBuilders::hourItem(8, 30, ClockSaying::Colloquial),
                 {"08:30", "Ora opt și jumătate", "ora 8 și jumătate"}},
        ItemCase{"Ore 8:15 colloquial",
                 ItemBuilders::hourItem(8, 15, ClockSaying::Colloquial),
                 {"08:15", "Ora opt și un sfert", "ora 8 și un sfert"}},
        ItemCase{"Ore 6:45 colloquial",
                 ItemBuilders::hourItem(6, 45, ClockSaying::Colloquial),
                 {"06:45", "Ora șapte fără un sfert", "ora 7 fără un sfert"}},
        ItemCase{"Ore 0:45 colloquial",
                 ItemBuilders::hourItem(0, 45, ClockSaying::Colloquial),
                 {"00:45", "Ora unu fără un sfert", "ora unu fără un sfert"}},
        ItemCase{"Ore 20:50 colloquial",
                 ItemBuilders::hourItem(20, 50, ClockSaying::Colloquial),
                 {"20:50", "Ora douăzeci și unu fără zece", "ora 21 fără zece"}},
        ItemCase{"Ore 1:55 colloquial",
                 ItemBuilders::hourItem(1, 55, ClockSaying::Colloquial),
                 {"01:55", "Ora două fără cinci", "ora 2 fără cinci"}},
        ItemCase{"Ore 9:40 colloquial",
                 ItemBuilders::hourItem(9, 40, ClockSaying::Colloquial),
                 {"09:40", "Ora zece fără douăzeci", "ora 10 fără douăzeci"}},
        ItemCase{"Ore 23:45 colloquial",
                 ItemBuilders::hourItem(23, 45, ClockSaying::Colloquial),
                 {"23:45", "Ora douăzeci și trei și patruzeci și cinci de minute", "ora 23 și 45 de minute"}},
        ItemCase{"Ore 8:10 colloquial",
                 ItemBuilders::hourItem(8, 10, ClockSaying::Colloquial),
                 {"08:10", "Ora opt și zece minute", "ora 8 și 10 minute"}},
        ItemCase{"Date 15.06.1984",
                 ItemBuilders::dateItem(15, 6, 1984),
                 {"15.06.1984", "Cincisprezece iunie o mie nouă sute optzeci și patru", "15 iunie 1984"}},
        ItemCase{"Date 01.02.1947",
                 ItemBuilders::dateItem(1, 2, 1947),
                 {"01.02.1947", "Întâi februarie o mie nouă sute patruzeci și șapte", "1 februarie 1947"}},
        ItemCase{"Date 22.07.2021",
                 ItemBuilders::dateItem(22, 7, 2021),
                 {"22.07.2021", "Douăzeci și doi iulie două mii douăzeci și unu", "22 iulie 2021"}},
        ItemCase{"Bani 37 lei",
                 ItemBuilders::moneyItem(37, 0),
                 {"37,00 lei", "Treizeci și șapte de lei", "37 de lei"}},
        ItemCase{
            "Bani 40 lei", ItemBuilders::moneyItem(40, 0), {"40,00 lei", "Patruzeci de lei", "40 de lei"}},
        ItemCase{"Bani 0 lei", ItemBuilders::moneyItem(0, 0), {"0,00 lei", "Zero lei", "0 lei"}},
        ItemCase{"Bani 1 leu", ItemBuilders::moneyItem(1, 0), {"1,00 lei", "Un leu", "un leu"}},
        ItemCase{"Bani 1 leu 1 ban",
                 ItemBuilders::moneyItem(1, 1),
                 {"1,01 lei", "Un leu și un ban", "un leu și un ban"}},
        ItemCase{"Bani 5 bani", ItemBuilders::moneyItem(0, 5), {"0,05 lei", "Cinci bani", "5 bani"}},
        ItemCase{"Bani 21 bani",
                 ItemBuilders::moneyItem(0, 21),
                 {"0,21 lei", "Douăzeci și unu de bani", "21 de bani"}},
        ItemCase{
            "Bani 100 lei", ItemBuilders::moneyItem(100, 0), {"100,00 lei", "O sută de lei", "100 de lei"}},
        ItemCase{"Bani 1 leu 25 bani",
                 ItemBuilders::moneyItem(1, 25),
                 {"1,25 lei", "Un leu și douăzeci și cinci de bani", "un leu și 25 de bani"}},
        ItemCase{"Bani 1 leu 99 bani",
                 ItemBuilders::moneyItem(1, 99),
                 {"1,99 lei", "Un leu și nouăzeci și nouă de bani", "un leu și 99 de bani"}},
        ItemCase{"Bani 5 lei 7 bani",
                 ItemBuilders::moneyItem(5, 7),
                 {"5,07 lei", "Cinci lei și șapte bani", "5 lei și 7 bani"}},
        ItemCase{"Bani 2 lei 1 ban",
                 ItemBuilders::moneyItem(2, 1),
                 {"2,01 lei", "Doi lei și un ban", "2 lei și un ban"}},
        ItemCase{"Bani 345 lei 45 bani",
                 ItemBuilders::moneyItem(345, 45),
                 {"345,45 lei", "Trei sute patruzeci și cinci de lei și patruzeci și cinci de bani",
                  "345 de lei și 45 de bani"}},
        ItemCase{"Bani 112 lei 5 bani",
                 ItemBuilders::moneyItem(112, 5),
                 {"112,05 lei", "O sută doisprezece lei și cinci bani", "112 lei și 5 bani"}},
        ItemCase{"Bani 219 lei",
                 ItemBuilders::moneyItem(219, 0),
                 {"219,00 lei", "Două sute nouăsprezece lei", "219 lei"}},
        ItemCase{"Bani 120 lei",
                 ItemBuilders::moneyItem(120, 0),
                 {"120,00 lei", "O sută douăzeci de lei", "120 de lei"}},
        ItemCase{"Fractii 1/2", ItemBuilders::fractionItem(0, 1), {"1/2", "O doime", "O doime"}},
        ItemCase{"Fractii 15/16",
                 ItemBuilders::fractionItem(9, 15),
                 {"15/16", "Cincisprezece șaisprezecimi", "Cincisprezece șaisprezecimi"}},
        ItemCase{"Fractii 3/4", ItemBuilders::fractionItem(2, 3), {"3/4", "Trei pătrimi", "Trei pătrimi"}},
        ItemCase{"Fractii 2/3", ItemBuilders::fractionItem(1, 2), {"2/3", "Două treimi", "Două treimi"}},
        ItemCase{"Fractii 1/6", ItemBuilders::fractionItem(4, 1), {"1/6", "O șesime", "O șesime"}}));

// "ș" and "ă" take two bytes each in UTF-8, so changing one byte would leave a broken character.
// plural replaces the whole last character by "i", which is why "ă" becomes "i" alone.
TEST(ItemSourceText, CapitalizeFirstAndPluralWorkOnCharactersNotBytes) {
    EXPECT_EQ(ItemBuilders::capitalizeFirst(""), "");
    EXPECT_EQ(ItemBuilders::capitalizeFirst("șapte"), "Șapte");
    EXPECT_EQ(ItemBuilders::capitalizeFirst("al cincilea"), "Al cincilea");
    EXPECT_EQ(ItemBuilders::capitalizeFirst("ăla"), "Ăla");
    EXPECT_EQ(ItemBuilders::plural(""), "");
    EXPECT_EQ(ItemBuilders::plural("doime"), "doimi");
    EXPECT_EQ(ItemBuilders::plural("șaisprezecime"), "șaisprezecimi");
    EXPECT_EQ(ItemBuilders::plural("ă"), "i");
}

// A generator on a screen of its own, started (so it holds the keys selected before), whose engine's random
// source is seeded with `seed`.
class HostedGenerator {
  public:
    // The component keeps working with the caller's Practice, which must outlive this host and
    // hold its selection before this constructor runs. Each host seeds an engine of its own, so
    // two hosts with the same seed do not disturb each other's draws.
    HostedGenerator(Practice& practice, uint64_t seed) : fixture_(seed) {
        fixture_.show("Items", [&practice](Engine& engine) {
            engine.createObject("Generator").addComponent<ItemSource>(practice);
        });
        fixture_.step();
    }
    // The component belongs to the fixture's engine, so the reference must not be kept longer than
    // this host.
    ItemSource& operator*() { return *fixture_.object("Generator").getComponent<ItemSource>(); }

  private:
    EngineFixture fixture_;
};

// Draws from a generator over one category at a time, with a fixed seed.
class ItemSourceDraws : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so no selection carries over from another
    // test. Within one test, generators created one after the other share it.
    Practice practice;

    // Replaces the whole selection with one category but leaves its difficulty as the caller set
    // it. Items are kept by written form, so the size of the result counts different forms, not
    // draws. A later item replaces an earlier one with the same form, which would lose one of two
    // sayings of a clock time; the clock test therefore collects its own.
    std::map<std::string, ExerciseItem> drawAll(std::string_view key, int draws = 4000) {
        practice.scores.clear();
        practice.scores.add(key, CategoryScore(0, 0));
        HostedGenerator host(practice, 42);
        ItemSource& generator = *host;
        std::map<std::string, ExerciseItem> byWritten;
        for (int i = 0; i < draws; ++i) {
            ExerciseItem item = generator.draw();
            EXPECT_EQ(generator.category, key);
            byWritten[item.written] = item;
        }
        return byWritten;
    }

    static std::set<std::string> writtenForms(const std::map<std::string, ExerciseItem>& items) {
        std::set<std::string> forms;
        for (const auto& [written, item] : items) forms.insert(written);
        return forms;
    }
};

TEST_F(ItemSourceDraws, RomanEasyGivesTheNineNumeralsAndHardReachesTheLargest) {
    difficultyIn(practice, "Romane") = Difficulty::Easy;
    EXPECT_EQ(writtenForms(drawAll("Romane")),
              (std::set<std::string>{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"}));

    difficultyIn(practice, "Romane") = Difficulty::Hard;
    // The numbers from 1000 to 3999 are 3000, so each has about 20 draws on average. That makes a
    // gap very unlikely, and the fixed seed makes the result repeatable.
    const auto hard = drawAll("Romane", 60000);
    EXPECT_EQ(hard.size(), 3000u);
    EXPECT_EQ(hard.count("MMMCMXCIX"), 1u);
    EXPECT_EQ(hard.count("M"), 1u);
}

TEST_F(ItemSourceDraws, FractionsAtEasyAndMediumAlwaysHaveTheNumeratorOne) {
    // The denominators are 2 to 10 and then 16, with nothing between. At these two levels the
    // numerator is fixed, so these ten forms are the complete set.
    const std::set<std::string> tenUnitFractions = {"1/2", "1/3", "1/4", "1/5",  "1/6",
                                                    "1/7", "1/8", "1/9", "1/10", "1/16"};
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium}) {
        difficultyIn(practice, "Fractii") = difficulty;
        const auto items = drawAll("Fractii");
        EXPECT_EQ(writtenForms(items), tenUnitFractions);
        for (const auto& [written, item] : items) EXPECT_TRUE(item.words.starts_with("O ")) << written;
    }
}

TEST_F(ItemSourceDraws, FractionsAtHardDrawEveryProperNumerator) {
    difficultyIn(practice, "Fractii") = Difficulty::Hard;
    // If the denominator is chosen first, a given fraction over 16 has a chance of 1 in 150, or
    // about 133 of the 20000 draws, enough for each form to turn up.
    const auto items = drawAll("Fractii", 20000);
    // 1 + 2 + ... + 8 for the denominators 2 to 9, 9 for 10 and 15 for 16.
    EXPECT_EQ(items.size(), 36u + 9u + 15u);
    EXPECT_EQ(items.count("15/16"), 1u);
    EXPECT_EQ(items.count("1/2"), 1u);
    EXPECT_EQ(items.count("2/2"), 0u);
}

TEST_F(ItemSourceDraws, OrdinalsAtEasyGoFromTheFirstToTheNinthInBothGenders) {
    difficultyIn(practice, "Ordinale") = Difficulty::Easy;
    const auto items = drawAll("Ordinale");
    // Nine numbers in two genders make 18 forms, since the written form differs too: "al 9-lea"
    // against "a 9-a".
    EXPECT_EQ(items.size(), 18u);
    EXPECT_EQ(items.count("0"), 0u);
    EXPECT_EQ(items.at("primul").spoken, "primul");
    EXPECT_EQ(items.at("prima").words, "Prima");
    EXPECT_EQ(items.at("al 9-lea").words, "Al nouălea");
    EXPECT_EQ(items.at("a 9-a").words, "A noua");
}

// At Hard each number of digits, 3 to 7, comes about as often as another, so that thousands and tens of
// thousands are asked as often as millions.
TEST_F(ItemSourceDraws, WholeNumbersAtHardDrawEachNumberOfDigitsAlike) {
    difficultyIn(practice, "Numere") = Difficulty::Hard;
    // drawAll would merge repeated numbers, and this test needs the count of draws, so it sets up
    // its own generator.
    practice.scores.add("Numere", CategoryScore(0, 0));
    HostedGenerator host(practice, 9);
    ItemSource& generator = *host;
    constexpr int kDraws = 20'000;
    std::map<size_t, int> byLength;
    int belowTenThousand = 0;
    for (int i = 0; i < kDraws; ++i) {
        const std::string written = generator.draw().written;
        ++byLength[written.size()];
        if (std::stoi(written) < 10'000) ++belowTenThousand;
    }
    EXPECT_EQ(byLength.size(), 5u);
    for (const auto& [length, count] : byLength) {
        EXPECT_THAT(length, AllOf(Ge(3u), Le(7u)));
        // Five lengths share 20000 draws, 4000 each. The standard deviation is about 57, so the
        // margin of 300 is more than five deviations.
        EXPECT_THAT(count, AllOf(Ge(3700), Le(4300))) << length << " digits";
    }
    // Numbers of 3 and 4 digits are two of the five lengths, so about 8000 are expected here.
    EXPECT_GT(belowTenThousand, 7500);  // 19 of 20,000 when drawn from the whole range
}

TEST_F(ItemSourceDraws, WholeNumbersStayInTheirRangeAtEveryDifficulty) {
    struct Bounds {
        Difficulty difficulty;
        int lowest;
        int highest;
    };
    // The levels join without a gap or an overlap: 19 is followed by 20 and 99 by 100.
    for (const Bounds& bounds : {Bounds{Difficulty::Easy, 0, 19}, Bounds{Difficulty::Medium, 20, 99},
                                 Bounds{Difficulty::Hard, 100, 9'999'999}}) {
        difficultyIn(practice, "Numere") = bounds.difficulty;
        for (const auto& [written, item] : drawAll("Numere", 2000)) {
            EXPECT_THAT(std::stoi(written), AllOf(Ge(bounds.lowest), Le(bounds.highest)));
            // std::stoi stops at the first character that is not a digit and would read "12 lei"
            // as 12, so the whole text is checked as well.
            EXPECT_EQ(written.find_first_not_of("0123456789"), std::string::npos);
        }
    }
}

TEST_F(ItemSourceDraws, MoneyFollowsTheDifficultyRanges) {
    difficultyIn(practice, "Bani") = Difficulty::Easy;
    for (const auto& [written, item] : drawAll("Bani")) {
        // The figures carry two decimals even for whole lei, so an amount without bani ends in
        // ",00 lei", as 37 lei does in "37,00 lei".
        EXPECT_TRUE(written.ends_with(",00 lei")) << written;
        EXPECT_EQ(item.words.find("bani"), std::string::npos) << item.words;
    }
    difficultyIn(practice, "Bani") = Difficulty::Hard;
    for (const auto& [written, item] : drawAll("Bani")) {
        EXPECT_FALSE(written.ends_with(",00 lei")) << written;
        // std::stoi stops at the decimal comma, so "345,45 lei" is compared as 345.
        EXPECT_LE(std::stoi(written), 999);
    }
}

TEST_F(ItemSourceDraws, DatesAlwaysExistAndEndIn2021AtTheLatest) {
    for (const auto& [written, item] : drawAll("Date")) {
        int day = 0, month = 0, year = 0;
        // sscanf returns the number of fields it converted; with fewer than three the checks below
        // would look at the zeros set above. %d reads decimal, so "08" is 8.
        ASSERT_EQ(std::sscanf(written.c_str(), "%2d.%2d.%4d", &day, &month, &year), 3);
        EXPECT_EQ(written.size(), 10u) << written;
        // No month is shorter than 28 days, so a day up to 28 exists in each month of each year,
        // February included.
        EXPECT_THAT(day, AllOf(Ge(1), Le(28)));
        EXPECT_THAT(month, AllOf(Ge(1), Le(12)));
        EXPECT_THAT(year, AllOf(Ge(1920), Le(2021)));
        EXPECT_EQ(item.words.find_first_of("0123456789"), std::string::npos) << item.words;
    }
}

// Quarters at Easy, five minutes at Medium, any minute at Hard; a time with a colloquial saying is drawn
// said both ways.
TEST_F(ItemSourceDraws, ClockTimesFollowTheDifficultyAndComeBothWaysWhereTheyCan) {
    struct Level {
        Difficulty difficulty;
        int step;
    };
    for (const Level level :
         {Level{Difficulty::Easy, 15}, Level{Difficulty::Medium, 5}, Level{Difficulty::Hard, 1}}) {
        difficultyIn(practice, "Ore") = level.difficulty;
        practice.scores.clear();
        practice.scores.add("Ore", CategoryScore(0, 0));
        HostedGenerator host(practice, 4);
        ItemSource& generator = *host;
        std::map<std::string, std::set<std::string>> sayings;
        // The levels have 24 × 4 = 96, 24 × 12 = 288 and 24 × 60 = 1440 times. Even at Hard each
        // time gets about 41 draws on average, enough to meet both of its sayings.
        for (int i = 0; i < 60'000; ++i) {
            const ExerciseItem item = generator.draw();
            sayings[item.written].insert(item.words);
        }
        EXPECT_EQ(sayings.size(), 24u * static_cast<size_t>(60 / level.step)) << label(level.difficulty);
        for (const auto& [written, words] : sayings) {
            // The written time has two digits on each side of the colon, so the minutes start at
            // position 3: "09:40" gives 9 and 40.
            const int hour = std::stoi(written.substr(0, 2));
            const int minute = std::stoi(written.substr(3));
            EXPECT_EQ(minute % level.step, 0) << written;
            // The set keeps different wordings, so a time that can be said colloquially must have
            // shown both. 06:45 has two, while 23:45 and 08:10 have one, because asking for their
            // colloquial form gives the plain one.
            EXPECT_EQ(words.size(), ItemBuilders::hasColloquialSaying(hour, minute) ? 2u : 1u) << written;
        }
    }
}

TEST_F(ItemSourceDraws, EverySelectedCategoryIsAboutEquallyLikely) {
    for (std::string_view key : {"Numere", "Ore", "Fractii"}) practice.scores.add(key, CategoryScore(0, 0));
    HostedGenerator host(practice, 7);
    ItemSource& generator = *host;
    std::map<std::string, int> drawn;
    for (int i = 0; i < 30000; ++i) {
        generator.draw();
        ++drawn[generator.category];
    }
    // Each of the three keys is expected 10000 times, with a standard deviation of about 82, so
    // 500 is roughly six deviations. The loop visits just the keys that were drawn; the size check
    // after it catches one that was not.
    for (const auto& [key, count] : drawn) EXPECT_THAT(count, AllOf(Ge(9500), Le(10500))) << key;
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(ItemSourceDraws, StartCopiesTheKeysInTheirOrderAndCountsNoItem) {
    // A count left from an earlier level, which the start must set back to 0.
    practice.itemsPresented = 9;
    for (std::string_view key : {"Ore", "Bani", "Date"}) practice.scores.add(key, CategoryScore(0, 0));
    // The next key added takes the place freed here, so Romane comes between Ore and Date instead
    // of last.
    practice.scores.remove("Bani");
    practice.scores.add("Romane", CategoryScore(0, 0));
    HostedGenerator host(practice, 1);
    ItemSource& generator = *host;
    EXPECT_EQ(practice.itemsPresented, 0);
    EXPECT_EQ(generator.keys, (std::vector<std::string>{"Ore", "Romane", "Date"}));

    // The generator has its own copy of the keys, so a category selected now does not enter the
    // running level.
    practice.scores.add("Numere", CategoryScore(0, 0));
    EXPECT_EQ(generator.keys.size(), 3u);
}

TEST_F(ItemSourceDraws, AnUnknownKeyOrNoKeyGivesTheErrorItem) {
    HostedGenerator host(practice, 3);
    ItemSource& generator = *host;
    const ExerciseItem none = generator.draw();
    EXPECT_EQ(none.written, "Eroare");
    EXPECT_EQ(none.words, "Eroare");
    EXPECT_EQ(none.spoken, "Eroare");
    EXPECT_EQ(generator.category, "");

    // draw() reads keys each time, so a change made here counts from the next draw on.
    generator.keys = {"Ore"};
    generator.draw();
    generator.keys = {"Zile"};
    EXPECT_EQ(generator.draw().written, "Eroare");
    // The error item leaves category as it was, so it still names the key of the last successful
    // draw.
    EXPECT_EQ(generator.category, "Ore");
}

TEST_F(ItemSourceDraws, TheSameSeedGivesTheSameItems) {
    for (const Category& category : Categories::all()) practice.scores.add(category.key, CategoryScore(0, 0));
    // Each call starts a new generator, because a second round on the same one would continue its
    // random sequence. The bar keeps neighbouring texts from running together.
    auto draw = [this](uint64_t seed) {
        HostedGenerator host(practice, seed);
        ItemSource& generator = *host;
        std::string all;
        for (int i = 0; i < 50; ++i) all += generator.draw().written + "|";
        return all;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}

// The component is thin: its items, and their categories, are those of the plain drawing from the same seed.
TEST_F(ItemSourceDraws, DrawsWhatThePlainDrawingGivesForTheSameSeed) {
    for (std::string_view key : {"Bani", "Numere", "Fractii", "Ore"})
        practice.scores.add(key, CategoryScore(0, 0));
    difficultyIn(practice, "Bani") = Difficulty::Hard;
    difficultyIn(practice, "Numere") = Difficulty::Medium;
    HostedGenerator host(practice, 5);
    ItemSource& generator = *host;
    // This source has the same seed as the host's engine, and the two must advance in step. One
    // extra random number taken by either side would shift the items that follow.
    RandomSource random(5);
    const GeneratorSettings settings{generator.keys, practice.difficulties};
    for (int i = 0; i < 200; ++i) {
        const DrawnItem drawn = drawItem(random, settings);
        EXPECT_EQ(generator.draw().written, drawn.item.written);
        EXPECT_EQ(generator.category, drawn.category);
    }
}

// A drill asks its items in its order, each in its category, and then nothing; its distractors are still
// drawn. Copied at the start, as the keys are; a level that drills nothing draws as many items as its length,
// copied at the start too, or draws them without end.
TEST_F(ItemSourceDraws, ADrillGivesItsItemsInOrderThenNoneAndStartForgetsTheMistakes) {
    practice.scores.add("Numere", CategoryScore(0, 0));
    practice.scores.add("Romane", CategoryScore(0, 0));
    // A mistake from the level before, there to show that the start clears the list while it takes
    // over the drill.
    practice.missed.add("Numere", {"3", "TREI", "trei"}, "4");
    // The capitals in "DOISPREZECE" are not how the builder writes 12, so finding them in the
    // result shows that the stored item is asked as it is and not built again.
    practice.drill = {{"Romane", {"VII", "Șapte", "șapte"}, "VIII"},
                      {"Numere", {"12", "DOISPREZECE", "12"}, ""}};
    HostedGenerator host(practice, 2);
    ItemSource& generator = *host;
    EXPECT_TRUE(practice.missed.empty());
    // The generator must have copied the drill by now, or the loop below would get no items.
    practice.drill.clear();

    std::vector<std::string> asked;
    // category is read before draw() is called, since the distractor sets it to its own category.
    for (std::optional<ExerciseItem> next = generator.nextItem(); next; next = generator.nextItem()) {
        asked.push_back(generator.category + " " + next->written + " " + next->words);
        generator.draw();  // a distractor, drawn between the drill's items
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Romane VII Șapte", "Numere 12 DOISPREZECE"}));
    EXPECT_FALSE(generator.nextItem());

    practice.levelLength = 3;
    HostedGenerator drawing(practice, 2);
    // If the generator read the length as it went, this change would let two more items through.
    practice.levelLength = 5;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE((*drawing).nextItem());
        (*drawing).draw();  // distractors count for nothing
    }
    EXPECT_FALSE((*drawing).nextItem()) << "the length the level started with";
    EXPECT_FALSE((*drawing).nextItem());

    // The length is copied at the start, so a level without end needs a new generator created
    // after this assignment.
    practice.levelLength = kWithoutEnd;
    HostedGenerator endless(practice, 2);
    for (int i = 0; i < 200; ++i) EXPECT_TRUE((*endless).nextItem()) << "a level without end never runs out";
}

}  // namespace
}  // namespace numerale
