/*
 * Converts dates to day counts and back by arithmetic alone, on years that begin in March.
 */
#include "engine/core/calendar.h"

namespace engine {

// Counted in eras of 400 years from 0000-03-01, so that a leap day falls at the end of its year.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    const int64_t y = year - (month <= 2);
    // Division truncates towards zero, so negative years are shifted first: year -1 falls in era
    // -1 as its year 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March year: 1 March gives 0, 29 February 337 + 28 = 365.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilDate date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = yoe + era * 400 + (date.month <= 2);
    return date;
}

// Adding 11 keeps negative remainders positive: day -1 gives 10 % 7 = 3, Wednesday.
int WeekdayOfDays(int64_t days) { return static_cast<int>(((days % 7) + 11) % 7); }  // 1970-01-01: Thursday

}  // namespace engine
