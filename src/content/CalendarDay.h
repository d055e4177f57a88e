#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Catalog.h"

namespace numerale {

// Days as the learning history counts them: the number of days since 1 January 1970, in the learner's own
// calendar (whoever gives the day decides its time zone), from 1 January 1970 to 31 December 9999.
class CalendarDay {
  public:
    struct Date {
        int32_t year;
        int32_t month;  // 1 for January
        int32_t day;
    };

    static constexpr int32_t kFirst = 0;         // 1 January 1970
    static constexpr int32_t kLast = 2'932'896;  // 31 December 9999

    static constexpr bool isInRange(int32_t dayNumber) { return dayNumber >= kFirst && dayNumber <= kLast; }

    // The day of `date`, or none when there is no such date in the range ("2026-02-29" has none).
    static std::optional<int32_t> fromDate(Date date);
    // The day of a date written "2026-12-25" (four digits, two, two), or none.
    static std::optional<int32_t> fromIso(std::string_view text);
    // The date of a day in the range.
    static Date toDate(int32_t dayNumber);
    // The month's name as a date writes it, in lower case: "ianuarie" for 1, up to "decembrie" for 12.
    static std::string_view monthName(int32_t month);
    // A day as the language of `texts` writes a date: "25 decembrie 2026", "25 December 2026".
    static std::string written(int32_t dayNumber, const Catalog& texts);
    // A day as "2026-12-25", as `fromIso` reads it.
    static std::string iso(int32_t dayNumber);
    // The day and month of a day, as a chart writes them under its columns: "25.12", "01.01" ("25/12" in
    // English).
    static std::string dayAndMonth(int32_t dayNumber, const Catalog& texts);
};

}  // namespace numerale
