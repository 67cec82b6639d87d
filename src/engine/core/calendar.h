#pragma once
// Dates of the proleptic Gregorian calendar counted as whole days since 1970-01-01, and back.
#include <cstdint>

namespace engine {

struct CivilDate {
    int64_t year = 1970;
    int month = 1, day = 1;
};

/// Days from 1970-01-01 to the date (negative before it). Month 1-12, day 1-31; no check.
int64_t DaysFromCivil(int64_t year, int month, int day);
/// The date that many days after 1970-01-01.
CivilDate CivilFromDays(int64_t days);
/// 0 Sunday to 6 Saturday.
int WeekdayOfDays(int64_t days);

}  // namespace engine
