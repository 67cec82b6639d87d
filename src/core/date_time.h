#pragma once
// Dates as the saved keys hold them: 100-nanosecond ticks since 0001-01-01 00:00, with a kind (not
// given, universal or local), and spans of ticks.
#include <cstdint>
#include <optional>
#include <string>

namespace core {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
    static TimeSpan FromParts(int days, int hours, int minutes, int seconds) {
        return {days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond};
    }
    // Parts truncated toward zero, each carrying the span's sign.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    bool operator==(const TimeSpan&) const = default;
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Null for a date that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMicros(int64_t micros, DateTimeKind kind = DateTimeKind::Utc);
    /// The device's clock, in universal or local time.
    static DateTime UtcNow();
    static DateTime Now();
    int64_t UnixMicros() const { return (ticks - UnixEpochTicks) / 10; }
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    DateTime operator+(TimeSpan s) const { return {ticks + s.ticks, kind}; }
    TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

    /// The 64-bit form: ticks in bits 0..61, the kind in bits 62..63; local times stored as universal.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);
};

}  // namespace core
