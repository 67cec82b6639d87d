/*
 * Converts between calendar parts, the device's microsecond clock, the kinds of time and the
 * 64-bit saved form, all through one tick count. Local and universal ticks differ by the device's
 * offset, which is looked up afresh for each conversion, so one saved value can show another local
 * time once the device's offset changes.
 */
#include "core/date_time.h"

#include "engine/core/calendar.h"
#include "engine/core/device.h"

namespace core {
namespace {
constexpr uint64_t kKindLocal = 0x8000000000000000ull, kKindUtc = 0x4000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;

// 0001-01-01, where the ticks start, as days from 1970-01-01.
const int64_t kFirstDay = engine::DaysFromCivil(1, 1, 1);

engine::CivilDate DateOfTicks(int64_t ticks) {
    return engine::CivilFromDays(ticks / TimeSpan::TicksPerDay + kFirstDay);
}

int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    // A microsecond is 10 ticks; the offset is asked for in Unix microseconds and comes back in
    // seconds.
    return engine::Device::UtcOffsetSeconds((utcTicks - DateTime::UnixEpochTicks) / 10) * TimeSpan::TicksPerSecond;
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month was checked above, so the index stays inside the table; in a leap February the
    // bool adds one day, making 29.
    if (day < 1 || day > kDays[month - 1] + (month == 2 && leap)) return std::nullopt;
    const int64_t days = engine::DaysFromCivil(year, month, day) - kFirstDay;
    return DateTime{days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                        second * TimeSpan::TicksPerSecond,
                    kind};
}

DateTime DateTime::FromUnixMicros(int64_t micros, DateTimeKind kind) { return {UnixEpochTicks + micros * 10, kind}; }

DateTime DateTime::UtcNow() { return FromUnixMicros(engine::Device::NowUtcMicros(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // A local (or unspecified) time: step back by the offset that holds near that instant.
    const int64_t guess = ticks - OffsetTicksAtUtc(ticks);
    // The offset is looked up by universal time, which isn't known yet, hence two passes. Say it
    // goes from +1h to +2h at 01:00 universal: local 01:30 first gets +2h, so the guess is 23:30
    // the day before; there the offset is +1h, which gives the right 00:30.
    return {ticks - OffsetTicksAtUtc(guess), DateTimeKind::Utc};
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified time counts as universal here, but as local in ToUniversalTime.
    if (kind == DateTimeKind::Local) return *this;
    return {ticks + OffsetTicksAtUtc(ticks), DateTimeKind::Local};
}

int DateTime::Year() const { return static_cast<int>(DateOfTicks(ticks).year); }
int DateTime::Month() const { return DateOfTicks(ticks).month; }
int DateTime::Day() const { return DateOfTicks(ticks).day; }

int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t t = ticks - OffsetTicksAtUtc(ticks - OffsetTicksAtUtc(ticks));
        // Early on 0001-01-01 a zone ahead of universal time gives negative ticks; they wrap to
        // the top of the 62-bit range to leave the kind bits free.
        if (t < 0) t = kTicksCeiling + t;
        return static_cast<int64_t>(static_cast<uint64_t>(t) | kKindLocal);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | (kind == DateTimeKind::Utc ? kKindUtc : 0));
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    if (bits & kKindLocal) {
        int64_t t = static_cast<int64_t>(bits & kTicksMask);
        // Undoes the wrap made by ToBinary: a value in the last day of the range stands for a
        // negative one.
        if (t > kTicksCeiling - TimeSpan::TicksPerDay) t -= kTicksCeiling;
        return {t + OffsetTicksAtUtc(t), DateTimeKind::Local};
    }
    return {static_cast<int64_t>(bits & kTicksMask), (bits & kKindUtc) ? DateTimeKind::Utc : DateTimeKind::Unspecified};
}

}  // namespace core
