/*
 * Checks the record of a learner's answers: the tallies per day and category, the missed items
 * waiting in review boxes, and the text in which both are stored. Most checks record answers,
 * serialize the history, parse the text again through reread and compare. Others cover joining a
 * history with a stored one or with one from another device, choosing the day an answer is
 * recorded on, bringing older forms up to date, and shortening a text that outgrows the store. The
 * expected texts are written out byte by byte, so a change of the format shows here first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CalendarDay.h"
#include "content/LearningHistory.h"

namespace numerale {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Day numbers count from 1 January 1970, and this one is 25 December 2026.
constexpr int32_t kChristmas2026 = 20812;

// The history a text holds, or an empty one when it holds none.
LearningHistory reread(const std::string& text) {
    // A text that fails to parse is reported by the check on `problem`, and the caller goes on
    // with an empty history, so its own comparisons fail as well instead of reading a missing
    // value.
    ParsedHistory parsed = LearningHistory::parse(text);
    EXPECT_EQ(parsed.problem, "");
    return parsed.history.value_or(LearningHistory());
}

// A day line holds the day, the category, the answers given and those that were right. An item
// line holds the category, the box, the day it is due and the item's three texts.
TEST(LearningHistory, WritesOneLineAfterTheFormatForEachDaysCategoryAndEachMissedItem) {
    LearningHistory history;
    EXPECT_TRUE(history.recordAnswer("Numere", {"21", "Douăzeci și unu", "21"}, false, kChristmas2026));
    // Answered right without having been missed before, so it raises the day's tally to 2 answered
    // and 1 right but gets no item line.
    EXPECT_TRUE(history.recordAnswer("Numere", {"7", "Șapte", "7"}, true, kChristmas2026));
    // Missed on 20813, so the item enters box 1 and is due one day later, on 20814.
    EXPECT_TRUE(
        history.recordAnswer("Ore", {"10:09", "Zece și nouă minute", "10:09"}, false, kChristmas2026 + 1));
    EXPECT_EQ(history.serialize(),
              "numerale-history 1\n"
              "day\t20812\tNumere\t2\t1\n"
              "day\t20813\tOre\t1\t0\n"
              "item\tNumere\t1\t20813\t21\tDouăzeci și unu\t21\n"
              "item\tOre\t1\t20814\t10:09\tZece și nouă minute\t10:09\n");
    EXPECT_EQ(LearningHistory().serialize(), "numerale-history 1\n");
}

TEST(LearningHistory, RecordsNothingOfAnUnknownCategoryAnItemItCannotKeepOrADayOutsideTheCalendar) {
    const ExerciseItem half{"1/2", "O doime", "1/2"};
    struct Case {
        std::string_view category;
        ExerciseItem item;
        int32_t day;
        bool recorded;
    };
    // The refused cases are an unknown category, a key in the wrong case, an empty written form,
    // texts that are not valid UTF-8 and days just outside the range. "\xc8" opens a two-byte
    // character that never ends, and "\xff" occurs nowhere in UTF-8. "1/2" under "Date" is
    // recorded, so an item need not look like its category.
    for (const Case& c : std::vector<Case>{
             {"Zile", half, 5, false},
             {"fractii", half, 5, false},
             {"Fractii", {"", "O doime", "1/2"}, 5, false},
             {"Fractii", {"1/2", "O doime\xc8", "1/2"}, 5, false},
             {"Fractii", {"1/2", "O doime", "1/2\xff"}, 5, false},
             {"Numere", half, -1, false},
             {"Numere", half, CalendarDay::kLast + 1, false},
             {"Fractii", half, CalendarDay::kLast, true},
             {"Date", half, CalendarDay::kFirst, true},
         }) {
        // A new history for each case, so that the sizes below can only be 0 or 1. A refused
        // answer must leave both the tallies and the boxes untouched.
        LearningHistory history;
        EXPECT_EQ(history.recordAnswer(c.category, c.item, false, c.day), c.recorded) << c.category << c.day;
        EXPECT_EQ(history.practice().days().size(), c.recorded ? 1u : 0u) << c.category << c.day;
        EXPECT_EQ(history.reviews().items().size(), c.recorded ? 1u : 0u) << c.category << c.day;
    }
}

TEST(LearningHistory, ReadsBackWhatItWroteWhateverTheItemsTextsHold) {
    // Tabs and line breaks separate fields and records in the stored text, and a backslash marks
    // an escape, so these are the characters an item could break the format with. Two of the texts
    // look like escapes already and must come back as they are.
    const std::vector<ExerciseItem> awkward = {
        {"a\tb", "tab\tîn\tcuvinte", "\t"},
        {"rând\nnou", "două\nrânduri\n", "\n\n"},
        {"\\", "o bară \\ inversă", "\\t nu e tab, \\n nu e rând"},
        {"\r\n", "sfârșit \r de rând", "\\\\\t\\"},
        {"ȘȚĂÎÂ șțăîâ", "Optsprezece mii", "9\u00a0748\u00a0443 €"},
        {"trailing\\", "", ""},
    };
    LearningHistory history;
    for (size_t i = 0; i < awkward.size(); ++i) {
        // Each item is missed on a day of its own, 100 to 105, which is fewer than the fourteen
        // days a history keeps, so none is dropped.
        history.recordAnswer("Numere", awkward[i], false, 100 + static_cast<int32_t>(i));
    }
    // The second item was missed on 101 and is due on 102; a right answer on that day moves it to
    // a later box. Box and due day therefore differ between the items that are read back.
    history.recordAnswer("Numere", awkward[1], true, 101 + 1);
    const std::string text = history.serialize();
    const LearningHistory read = reread(text);
    // Stops the test when the counts differ, since the loop below indexes both lists together.
    ASSERT_EQ(read.reviews().items().size(), awkward.size());
    for (size_t i = 0; i < awkward.size(); ++i) {
        const ReviewItem& original = history.reviews().items()[i];
        const ReviewItem& back = read.reviews().items()[i];
        EXPECT_EQ(back.item.written, awkward[i].written);
        EXPECT_EQ(back.item.words, awkward[i].words);
        EXPECT_EQ(back.item.spoken, awkward[i].spoken);
        EXPECT_EQ(back.box, original.box);
        EXPECT_EQ(back.dueDay, original.dueDay);
    }
    // Still one entry per day: the extra answer fell on 102, a day that already had one.
    EXPECT_EQ(read.practice().figuresOf("Numere").size(), awkward.size());
    // Writing what was read gives the same bytes, so storing a history again does not change it.
    EXPECT_EQ(read.serialize(), text);
}

TEST(LearningHistory, DropsATextThatIsNoHistoryOfThisVersionSayingWhy) {
    const std::string first = "numerale-history 1\n";
    const std::string day = "day\t20812\tNumere\t3\t2\n";
    std::string fifteenDays = first;
    for (int32_t d = 0; d < 15; ++d) fifteenDays += "day\t" + std::to_string(100 + d) + "\tOre\t1\t1\n";
    struct Case {
        std::string text;
        std::string problem;
    };
    // Lines are numbered from 1 with the version line included, and fields from 1 with the
    // record's name included, so "field 4" of a day line is its number of answers. A text must end
    // in a line break, or it counts as cut short. A version too large to read as a number is
    // reported as no version, not as a newer one. One bad record drops the whole text, even when
    // good ones stand before it.
    for (const Case& c : std::vector<Case>{
             {"", "empty"},
             {"numerale-history 1", "cut short"},
             {first + day + "day\t20813\tOre", "cut short"},
             {"hello\n", "the first line is not \"numerale-history 1\""},
             {"numerale-history\n", "the first line is not"},
             {"numerale-history 0\n" + day, "version 0, older than 1"},
             {"numerale-history 2\n" + day, "version 2, newer than 1"},
             {"numerale-history one\n", "no version number"},
             {"numerale-history 1\r\n", "no version number"},
             {"numerale-history 99999999999\n", "no version number"},
             {first + day + "\n", "line 3: not a record"},
             {first + "week\t1\n", "line 2: not a record"},
             {first + "day\t20812\tNumere\t3\n", "line 2: a record of 4 fields, not 5"},
             {first + "item\tNumere\t1\t20813\t21\tDouăzeci și unu\n", "line 2: a record of 6 fields, not 7"},
             {first + "day\t20812\tNumere\t3x\t2\n", "line 2: field 4 is not a whole number"},
             {first + "day\t+20812\tNumere\t3\t2\n", "field 2 is not a whole number"},
             {first + "day\t20812\tNumere\t3\t99999999999\n", "field 5 is not a whole number"},
             {first + "item\tNumere\t\t20813\t21\t\t\n", "field 3 is not a whole number"},
             {first + day + day, "line 3: a category that the day 20812 holds already"},
             {first + "day\t20812\tNumere\t3\t4\n", "4 right of 3 answered"},
             {first + "day\t20812\tZile\t3\t2\n", "an unknown category"},
             {first + "day\t-2\tNumere\t3\t2\n", "outside the calendar"},
             {fifteenDays, "line 16: more than 14 days"},
             {first + "item\tNumere\t4\t20813\t21\t\t\n", "no box is numbered 4"},
             {first + "item\tNumere\t1\t20813\t\t\t\n", "no written form"},
             {first + "item\tNumere\t1\t20813\t2\xff\t\t\n", "a text not in UTF-8"},
             {first + "item\tNumere\t1\t20813\t21\t\\q\t\n", "a backslash that escapes nothing"},
             {first + "item\tNumere\t1\t20813\t21\t\t\\\n", "a backslash that escapes nothing"},
             {first + "item\tNumere\t1\t20813\t21\t\t\n" + "item\tNumere\t2\t20815\t21\tx\t\n",
              "line 3: an item that is in the boxes already"},
             {first + std::string(LearningHistory::kMaxStoredBytes, 'x') + "\n", "longer than 262144 bytes"},
         }) {
        const ParsedHistory parsed = LearningHistory::parse(c.text);
        EXPECT_FALSE(parsed.history.has_value()) << c.problem;
        EXPECT_THAT(parsed.problem, HasSubstr(c.problem));
        // Only a newer version has the NewerVersion fault, which lets a caller tell such a text
        // from a damaged one.
        EXPECT_EQ(parsed.fault == HistoryFault::NewerVersion, c.problem.find("newer") != std::string::npos)
            << c.problem;
    }
    // Cutting off the last day line leaves fourteen days, which are accepted, so the limit lies
    // exactly between fourteen and fifteen.
    EXPECT_EQ(LearningHistory::parse(fifteenDays.substr(0, fifteenDays.rfind("day\t"))).problem, "");
}

// Two copies of the app (two tabs) that read the same stored text: each stores its answers by adding them
// to what is stored at that moment, so that none of either is lost, whichever stores first.
TEST(LearningHistory, StoresItsAnswersByAddingThemToTheHistoryStoredAtThatMoment) {
    const std::string read =
        "numerale-history 1\n"
        "day\t20811\tNumere\t4\t3\n"
        "item\tNumere\t1\t20812\t21\tDouăzeci și unu\t21\n";
    LearningHistory first = reread(read);
    LearningHistory second = reread(read);
    // A history just parsed has nothing waiting; only answers recorded after that are waiting to
    // be stored.
    EXPECT_THAT(first.unstoredAnswers(), IsEmpty()) << "what was read is stored";
    first.recordAnswer("Numere", {"21", "Douăzeci și unu", "21"}, true, kChristmas2026);
    first.recordAnswer("Ore", {"8:00", "Opt", "8"}, false, kChristmas2026);
    second.recordAnswer("Numere", {"7", "Șapte", "7"}, true, kChristmas2026);
    second.recordAnswer("Numere", {"9", "Nouă", "9"}, false, kChristmas2026);
    // The same item again: each answer waits on its own, hence the three below.
    second.recordAnswer("Numere", {"7", "Șapte", "7"}, true, kChristmas2026);
    ASSERT_EQ(second.unstoredAnswers().size(), 3u);

    // addedTo plays the waiting answers onto the history it is given, here the stored one. The
    // result is stored first, and only then does rebase take it as the new base.
    const std::string storedBySecond = second.addedTo(reread(read)).serialize();
    // The number tells rebase how many of the waiting answers, counted from the oldest, the stored
    // text now contains. Too low a number would count an answer twice, too high a one would lose
    // it.
    second.rebase(reread(storedBySecond), 3);
    EXPECT_THAT(second.unstoredAnswers(), IsEmpty());
    const std::string storedByFirst = first.addedTo(reread(storedBySecond)).serialize();
    // On 20812 "Numere" comes to 4 answered and 3 right: three answers with two right from the
    // second copy, and one right from the first. The item 21 was due that day, so its right answer
    // moves it to box 2, due three days later on 20815.
    EXPECT_EQ(storedByFirst,
              "numerale-history 1\n"
              "day\t20811\tNumere\t4\t3\n"
              "day\t20812\tNumere\t4\t3\n"
              "day\t20812\tOre\t1\t0\n"
              "item\tNumere\t2\t20815\t21\tDouăzeci și unu\t21\n"  // its first box done, as due
              "item\tNumere\t1\t20813\t9\tNouă\t9\n"
              "item\tOre\t1\t20813\t8:00\tOpt\t8\n");

    // An answer recorded while the store took the first two stays to be stored; the other copy's answers
    // come in beneath it.
    first.recordAnswer("Ore", {"8:00", "Opt", "8"}, true, kChristmas2026 + 1);
    // Three answers are waiting, but the text was made when there were two, so 2 is passed and the
    // third remains.
    first.rebase(reread(storedByFirst), 2);
    ASSERT_EQ(first.unstoredAnswers().size(), 1u);
    EXPECT_EQ(first.unstoredAnswers()[0].day, kChristmas2026 + 1);
    // The figure now includes the other copy's three answers beside this copy's own.
    EXPECT_EQ(first.practice().figuresOf("Numere").back().answered, 4);
    EXPECT_EQ(first.reviews().items().size(), 3u);
    EXPECT_EQ(first.reviews().items()[2].box, 2) << "the answer of the next day moved its item on";
    // With 0 no waiting answer is marked as stored; the call only exchanges the base for a newer
    // one.
    second.rebase(reread(storedByFirst), 0);
    EXPECT_EQ(second.serialize(), storedByFirst) << "another copy's answers taken in";
}

// A history saved on another device and taken in here: the days of both, each category's day counted once
// (the larger tally of the two), the latest fourteen days, and each item once, as the one answered last;
// taken in twice, it changes nothing more.
TEST(LearningHistory, TakesInAHistoryFromAnotherDeviceCountingEachDayAndItemOnce) {
    std::string here = "numerale-history 1\n";
    std::string there = "numerale-history 1\n";
    // Days 20800 to 20811 here, and 20812 below, make thirteen. The other history and the answer
    // recorded later add 20813 and 20814, so the oldest of fifteen, 20800, has to go.
    for (int32_t day = 20800; day < 20812; ++day) here += "day\t" + std::to_string(day) + "\tNumere\t5\t4\n";
    here += "day\t20812\tOre\t3\t1\n";
    there += "day\t20812\tOre\t7\t7\nday\t20812\tBani\t2\t0\n";
    there += "day\t20813\tNumere\t1\t1\nday\t20814\tNumere\t1\t0\n";
    // The box and the due day together tell when an item was last answered. Item 21 was answered
    // later over there (box 2, due 20816), so that state wins, while 08:00 is due later here
    // (20812 against 20810) and keeps the state it has.
    here += "item\tNumere\t1\t20813\t21\tDouăzeci și unu\t21\nitem\tOre\t1\t20812\t08:00\tOpt\t8\n";
    there += "item\tNumere\t2\t20816\t21\tDouăzeci și unu\t21\nitem\tOre\t1\t20810\t08:00\tOpt\t8\n";
    there += "item\tBani\t1\t20813\t5,00 lei\tCinci lei\t5 lei\n";

    LearningHistory history = reread(here);
    // Not stored yet when the other history comes in: the answer must appear in the merged result
    // and still be waiting afterwards.
    history.recordAnswer("Numere", {"7", "Șapte", "7"}, false, 20814);
    history.takeIn(reread(there));
    const std::string once = history.serialize();
    std::string expected = "numerale-history 1\n";
    // Begins at 20801, since 20800 fell out as the fifteenth day.
    for (int32_t day = 20801; day < 20812; ++day) {
        expected += "day\t" + std::to_string(day) + "\tNumere\t5\t4\n";
    }
    // "Ore" shows 7 and 7, the larger tally of the day, and not the sum of 3 and 7. Adding up
    // would count answers twice whenever the same history is taken in again.
    expected += "day\t20812\tOre\t7\t7\nday\t20812\tBani\t2\t0\n";
    expected += "day\t20813\tNumere\t1\t1\nday\t20814\tNumere\t1\t0\n";
    // The items known here come first in their own order, the one just missed included, and an
    // item only the other history knows follows at the end.
    expected += "item\tNumere\t2\t20816\t21\tDouăzeci și unu\t21\n";
    expected += "item\tOre\t1\t20812\t08:00\tOpt\t8\n";
    expected += "item\tNumere\t1\t20815\t7\tȘapte\t7\n";
    expected += "item\tBani\t1\t20813\t5,00 lei\tCinci lei\t5 lei\n";
    EXPECT_EQ(once, expected) << "the day of the answer not stored, 20814, counts the larger tally";
    EXPECT_EQ(history.unstoredAnswers().size(), 1u) << "the answer given here is still to be stored";
    history.takeIn(reread(there));
    EXPECT_EQ(history.serialize(), once);
}

TEST(LearningHistory, RecordsOnTheClocksDayWhenItMakesSenseAndOnTheLastDayKeptOtherwise) {
    constexpr int32_t kYear = 365;
    // The two limits are pinned as dates, because the cases below build on them.
    EXPECT_EQ(CalendarDay::written(LearningHistory::kFirstSensibleDay, Languages::romanian()),
              "1 ianuarie 2026");
    EXPECT_EQ(CalendarDay::written(LearningHistory::kLastSensibleDay, Languages::romanian()),
              "31 decembrie 2099");
    LearningHistory fortnight;
    // Fills all fourteen days, so there is no room for an older one.
    for (int32_t day = kChristmas2026 - 13; day <= kChristmas2026; ++day)
        fortnight.recordAnswer("Ore", {"8:00", "Opt", "8"}, true, day);
    LearningHistory threeDays;
    // Only three days, so an older day can still be added without being dropped at once.
    for (int32_t day = kChristmas2026 - 2; day <= kChristmas2026; ++day)
        threeDays.recordAnswer("Ore", {"8:00", "Opt", "8"}, true, day);
    struct Case {
        // A reference, so the histories have to be named variables that outlive the list. This is
        // why the empty one is a variable too and not a temporary.
        const LearningHistory& history;
        int32_t today;
        int32_t recordedOn;
    };
    const LearningHistory none;
    // A day inside the sensible range is used as it is, unless fourteen later days are already
    // kept: recording on it would then lose the answer. In that case, and for a day outside the
    // range, the last day kept is used, or the first sensible day when the history is empty.
    // Adding 300 years of 365 days goes past 2099 but stays well before 9999, so a valid date
    // alone is not enough.
    for (const Case& c : std::vector<Case>{
             {fortnight, kChristmas2026 + 1, kChristmas2026 + 1},
             {fortnight, kChristmas2026 + 2 * kYear, kChristmas2026 + 2 * kYear},  // back after two years
             {fortnight, kChristmas2026 - 13, kChristmas2026 - 13},  // the clock moved back, within the days
             {fortnight, kChristmas2026 - 14, kChristmas2026},  // before all fourteen: it would be dropped
             {threeDays, kChristmas2026 - 30, kChristmas2026 - 30},  // room for an older day
             {fortnight, -1, kChristmas2026},                        // no date at all
             {fortnight, CalendarDay::kFirst, kChristmas2026},       // 1 January 1970
             {fortnight, LearningHistory::kFirstSensibleDay - 1, kChristmas2026},
             {fortnight, LearningHistory::kLastSensibleDay + 1, kChristmas2026},
             {fortnight, kChristmas2026 + 300 * kYear, kChristmas2026},
             {fortnight, CalendarDay::kLast + 1, kChristmas2026},  // after 9999
             {none, -1, LearningHistory::kFirstSensibleDay},
             {none, kChristmas2026 + 300 * kYear, LearningHistory::kFirstSensibleDay},
             {none, LearningHistory::kLastSensibleDay, LearningHistory::kLastSensibleDay},
         }) {
        EXPECT_EQ(c.history.dayToRecordOn(c.today), c.recordedOn) << c.today;
    }
}

// Sums once written "37,00 RON" and dates "5/3/1999", with their words in digits: read back, recorded again
// or stored a second time by an earlier version beside today's form, they are kept once, in today's forms. A
// category may be named as a learner reads it.
TEST(LearningHistory, KeepsWhatEarlierVersionsStoredInTodaysForms) {
    const std::string first = "numerale-history 1\n";
    const std::string olderSum = "item\tBani\t2\t20815\t37,00 RON\tTreizeci și șapte de lei\t37 de lei\n";
    const std::string olderDate = "item\tDate\t1\t20813\t5/3/1999\t5 martie 1999\t5 martie 1999\n";
    const std::string todaysSum = "item\tBani\t2\t20815\t37,00 lei\tTreizeci și șapte de lei\t37 de lei\n";
    const std::string todaysDate =
        "item\tDate\t1\t20813\t05.03.1999\tCinci martie o mie nouă sute nouăzeci și nouă\t5 martie 1999\n";
    struct Case {
        std::string stored;
        std::string writtenBack;
    };
    // A sum stored in both forms becomes one item, although the same written form twice makes a
    // text invalid. Missing words are filled in when the older form is recognised, as for "5,07
    // RON". The older dates give the day before the month, so "5/13/1999" has no valid month and
    // is kept as it stands, and so is "37,0 RON" with its single decimal.
    for (const Case& c : std::vector<Case>{
             {first + olderSum + olderDate, first + todaysSum + todaysDate},
             {first + todaysSum + olderSum, first + todaysSum},
             {first + "item\tBani\t1\t20813\t5,07 RON\t\t\n",
              first + "item\tBani\t1\t20813\t5,07 lei\tCinci lei și șapte bani\t5 lei și 7 bani\n"},
             {first + "day\t20812\tFracții\t3\t2\nitem\tNumere romane\t1\t20813\tIX\tNouă\tnouă\n",
              first + "day\t20812\tFractii\t3\t2\nitem\tRomane\t1\t20813\tIX\tNouă\tnouă\n"},
             // Texts only like the older forms are kept as they are.
             {first + "item\tBani\t1\t20813\t37,0 RON\t\t\nitem\tDate\t1\t20813\t5/13/1999\t\t\n",
              first + "item\tBani\t1\t20813\t37,0 RON\t\t\nitem\tDate\t1\t20813\t5/13/1999\t\t\n"},
         }) {
        EXPECT_EQ(reread(c.stored).serialize(), c.writtenBack) << c.stored;
    }

    LearningHistory history = reread(first + olderSum);
    // The answer comes in the older form and with empty words, yet finds the item that reading had
    // already brought up to date, so there is one item and not two.
    EXPECT_TRUE(history.recordAnswer("Bani", {"37,00 RON", "", ""}, true, 20815));
    ASSERT_EQ(history.reviews().items().size(), 1u);
    EXPECT_EQ(history.reviews().items().front().item.written, "37,00 lei");
    EXPECT_EQ(history.reviews().items().front().box, 3) << "answered right on the day it was due";
}

// A history of the fourteen days before `lastDay`, one right answer a day, and `missed` items missed on
// `lastDay`, each with words of `wordsLength` bytes.
LearningHistory historyOf(int32_t missed, size_t wordsLength, int32_t lastDay = 1000) {
    LearningHistory history;
    // Fourteen days, the most a history keeps, so that the shortening has day lines to leave out.
    // With the default `lastDay` they run from 987 to 1000.
    for (int32_t day = lastDay - 13; day <= lastDay; ++day)
        history.recordAnswer("Ore", {"8:00", "Opt", "8"}, true, day);
    for (int32_t i = 0; i < missed; ++i) {
        // The index serves as the written form, which makes every item different. Each "w" takes
        // one byte and needs no escape, so `wordsLength` adds exactly that many bytes to the text.
        history.recordAnswer("Numere", {std::to_string(i), std::string(wordsLength, 'w'), ""}, false,
                             lastDay);
    }
    return history;
}

TEST(LearningHistory, AWholeTooLongForTheStoreLeavesOutTheOldestDaysFirst) {
    // One item whose words fill the store but for a few bytes of the oldest day's line.
    const size_t withoutWords = historyOf(1, 0).serialize().size();
    const size_t oneDayLine = std::string("day\t987\tOre\t1\t1\n").size();
    // The words are sized so that the whole is one byte over the limit.
    const LearningHistory history = historyOf(1, LearningHistory::kMaxStoredBytes - withoutWords + 1);
    const std::string text = history.serialize();
    // Leaving out the 16 bytes of day 987 is enough, which puts the text 15 bytes under the limit.
    // Had a second day been dropped as well, the size would be smaller.
    EXPECT_EQ(text.size(), LearningHistory::kMaxStoredBytes - oneDayLine + 1);
    const LearningHistory read = reread(text);
    EXPECT_EQ(read.practice().days().size(), 13u);
    EXPECT_EQ(read.practice().days().front().day, 988);
    EXPECT_EQ(read.reviews().items().size(), 1u);
    // Shortening touches only the text; the history in memory keeps its fourteen days.
    EXPECT_EQ(history.practice().days().size(), 14u) << "the history itself stays whole";
}

TEST(LearningHistory, ThenTheItemsDueFurthestAwaySoThatTheTextAlwaysFits) {
    // Items missed a day apart, and moved on to later boxes: every few, one is due later than all before it.
    LearningHistory history;
    // 600 items of more than 500 bytes come to over 300000 bytes against a limit of 262144, so
    // leaving out the days cannot be enough and items have to go too.
    for (int32_t i = 0; i < 600; ++i) {
        const ExerciseItem item{std::to_string(i), std::string(500, 'w'), ""};
        const int32_t day = i / 10;
        history.recordAnswer("Numere", item, false, day);
        // Every third item is answered right on the day it is due and moves to box 2. Item 0 is
        // then due on day 4 while item 1 is due on day 1, so the due days do not follow the order
        // of the list, and cutting items off its end would be wrong.
        if (i % 3 == 0) history.recordAnswer("Numere", item, true, day + 1);
    }
    const std::string text = history.serialize();
    EXPECT_LE(text.size(), LearningHistory::kMaxStoredBytes);
    // An item's line takes about 520 bytes, so a gap below 600 means that hardly more than one
    // line's room is left unused.
    EXPECT_GT(text.size(), LearningHistory::kMaxStoredBytes - 600) << "no more left out than needed";
    const LearningHistory read = reread(text);
    // No day may remain as long as items are being left out.
    EXPECT_THAT(read.practice().days(), IsEmpty());
    ASSERT_LT(read.reviews().items().size(), history.reviews().items().size());
    // The latest due day among the kept items is the boundary: an item left out must be due on
    // that day or later.
    int32_t latestKept = 0;
    for (const ReviewItem& kept : read.reviews().items()) latestKept = std::max(latestKept, kept.dueDay);
    std::vector<std::string> keptForms;
    for (const ReviewItem& kept : read.reviews().items()) keptForms.push_back(kept.item.written);
    // The kept forms in the order of the full history. Choosing items by due day must not leave
    // them sorted by due day in the text.
    std::vector<std::string> expectedForms;
    for (const ReviewItem& whole : history.reviews().items()) {
        const bool kept =
            std::find(keptForms.begin(), keptForms.end(), whole.item.written) != keptForms.end();
        if (kept) expectedForms.push_back(whole.item.written);
        EXPECT_TRUE(kept || whole.dueDay >= latestKept)
            << whole.item.written << " left out, due " << whole.dueDay;
    }
    EXPECT_EQ(keptForms, expectedForms) << "in the order first missed";
}

TEST(LearningHistory, AnItemLongerThanTheStoreIsLeftOutWithTheDays) {
    // The words alone exceed the limit. The days go first, and as the item still does not fit it
    // goes as well, so only the version line remains, which parses as an empty history.
    const std::string text = historyOf(1, LearningHistory::kMaxStoredBytes + 1).serialize();
    EXPECT_EQ(text, "numerale-history 1\n");
}

}  // namespace
}  // namespace numerale
