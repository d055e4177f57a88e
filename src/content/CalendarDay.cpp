#include "content/CalendarDay.h"

#include <array>

namespace numerale {
namespace {

// Romanian writes the months in lower case.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "ianuarie", "februarie", "martie",     "aprilie",   "mai",       "iunie",
    "iulie",    "august",    "septembrie", "octombrie", "noiembrie", "decembrie"};

// The days are counted in eras of 400 years, each of 146097 days, starting on a 1 March so that the leap
// day is the last of its year: no year of the range lies before the era that starts on 1 March 1600.
constexpr int32_t kDaysPerEra = 146'097;
constexpr int32_t kDaysFrom1600To1970 = 135'080;  // from 1 March 1600 to 1 January 1970

bool isLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t daysInMonth(int32_t year, int32_t month) {
    constexpr std::array<int32_t, 12> kLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kLengths[static_cast<size_t>(month - 1)];
}

// The value of `digits` decimal digits at `from`, or -1 when one of them is not a digit.
int32_t digitsAt(std::string_view text, size_t from, size_t digits) {
    int32_t value = 0;
    for (size_t at = from; at < from + digits; ++at) {
        if (text[at] < '0' || text[at] > '9') return -1;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

std::string twoDigits(int32_t value) {
    std::string digits = std::to_string(value);
    if (value < 10) digits.insert(digits.begin(), '0');
    return digits;
}

}  // namespace

std::optional<int32_t> CalendarDay::fromDate(Date date) {
    if (date.year < 1970 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    // Years from March: January and February count as the last months of the year before.
    const int32_t year = date.year - 1600 - (date.month <= 2 ? 1 : 0);
    const int32_t yearOfEra = year % 400;
    const int32_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;
    const int32_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return year / 400 * kDaysPerEra + dayOfEra - kDaysFrom1600To1970;
}

std::optional<int32_t> CalendarDay::fromIso(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    return fromDate({digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)});
}

CalendarDay::Date CalendarDay::toDate(int32_t dayNumber) {
    const int32_t fromEraStart = dayNumber + kDaysFrom1600To1970;
    const int32_t era = fromEraStart / kDaysPerEra;
    const int32_t dayOfEra = fromEraStart % kDaysPerEra;
    const int32_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / (kDaysPerEra - 1)) / 365;
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int32_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int32_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const int32_t year = 1600 + era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, dayOfYear - (153 * monthFromMarch + 2) / 5 + 1};
}

std::string_view CalendarDay::monthName(int32_t month) { return kMonthNames[static_cast<size_t>(month - 1)]; }

std::string CalendarDay::written(int32_t dayNumber, const Catalog& texts) {
    const Date date = toDate(dayNumber);
    return texts.date(date.year, date.month, date.day);
}

std::string CalendarDay::iso(int32_t dayNumber) {
    const Date date = toDate(dayNumber);
    return std::to_string(date.year) + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

std::string CalendarDay::dayAndMonth(int32_t dayNumber, const Catalog& texts) {
    const Date date = toDate(dayNumber);
    return texts.format("date.short", {twoDigits(date.day), twoDigits(date.month)});
}

}  // namespace numerale
