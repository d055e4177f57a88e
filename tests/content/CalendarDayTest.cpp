/*
 * Checks the calendar that numbers days from 1 January 1970, from ISO text to a day, from a day to
 * Romanian text, and between days and year-month-day dates both ways. Chosen dates pin the leap
 * years and the last day of the range, impossible or misshapen text must give no day, and a walk
 * through the range compares each date with the one before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/CalendarDay.h"

namespace numerale {
namespace {

TEST(CalendarDay, CountsDaysFrom1970AndWritesThemAsRomanianDatesInFullAndShort) {
    struct Case {
        std::string_view iso;
        int32_t day;
        std::string romanian;
        std::string dayAndMonth;
    };
    // 2100 is divisible by 100 but not by 400, so day 47540 is 28 February and 47541 already 1
    // March, while 2000 keeps its 29 February.
    for (const Case& c : {Case{"1970-01-01", 0, "1 ianuarie 1970", "01.01"},
                          Case{"2000-02-29", 11016, "29 februarie 2000", "29.02"},
                          Case{"2024-03-01", 19783, "1 martie 2024", "01.03"},
                          Case{"2026-12-25", 20812, "25 decembrie 2026", "25.12"},
                          Case{"2100-02-28", 47540, "28 februarie 2100", "28.02"},
                          Case{"2100-03-01", 47541, "1 martie 2100", "01.03"},
                          Case{"9999-12-31", CalendarDay::kLast, "31 decembrie 9999", "31.12"}}) {
        EXPECT_EQ(CalendarDay::fromIso(c.iso), c.day) << c.iso;
        EXPECT_EQ(CalendarDay::written(c.day, Languages::romanian()), c.romanian);
        EXPECT_EQ(CalendarDay::dayAndMonth(c.day, Languages::romanian()), c.dayAndMonth);
    }
}

TEST(CalendarDay, RefusesDatesThatDoNotExistOrLieOutsideTheRange) {
    // The full-width digit takes three bytes in UTF-8, and "-206-01-05" has the ten characters of
    // a proper date with a sign in place of a digit.
    for (std::string_view iso :
         {"1969-12-31", "10000-01-01", "2026-02-29", "2100-02-29", "2026-04-31", "2026-13-01", "2026-00-10",
          "2026-01-00", "2026-1-05", "2026/01/05", "2026-01-05 ", "２026-01-05", "-206-01-05", ""}) {
        EXPECT_EQ(CalendarDay::fromIso(iso), std::nullopt) << iso;
    }
}

TEST(CalendarDay, EveryDayOfTheRangeIsTheDayAfterTheOneBefore) {
    CalendarDay::Date previous = CalendarDay::toDate(CalendarDay::kFirst);
    for (int32_t day = CalendarDay::kFirst + 1; day <= CalendarDay::kLast; ++day) {
        const CalendarDay::Date date = CalendarDay::toDate(day);
        const bool nextInMonth =
            date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        // A month may end only where fromDate refuses the next day number: going from 30 January
        // to 1 February fails, because 31 January exists.
        const bool firstOfNextMonth =
            date.day == 1 && !CalendarDay::fromDate({previous.year, previous.month, previous.day + 1}) &&
            ((date.year == previous.year && date.month == previous.month + 1) ||
             (date.year == previous.year + 1 && date.month == 1 && previous.month == 12));
        ASSERT_TRUE(nextInMonth || firstOfNextMonth) << day;
        ASSERT_EQ(CalendarDay::fromDate(date), day);
        previous = date;
    }
}

}  // namespace
}  // namespace numerale
