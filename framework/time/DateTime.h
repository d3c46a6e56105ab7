#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dirudu {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time as 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, with a kind. Local conversions use the C library's time zone (TZ).
// Texts use the invariant culture: "MM/dd/yyyy HH:mm:ss" by default, English names.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;

    DateTime() = default;
    // Throws std::out_of_range outside 0001-01-01 to 9999-12-31 23:59:59.9999999.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static bool IsLeapYear(int year);
    // count × ticksPerUnit; std::out_of_range when it leaves the 64-bit range.
    static std::int64_t ScaleTicks(std::int64_t count, std::int64_t ticksPerUnit);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / TicksPerHour); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / TicksPerMillisecond % 1000); }
    std::int64_t TimeOfDayTicks() const { return m_Ticks % TicksPerDay; }
    // Midnight of the same day, same kind.
    DateTime Date() const;

    // Each throws std::out_of_range when the result leaves the calendar, and AddMonths and
    // AddYears for more than 120000 months or 10000 years before computing anything. The
    // fractional forms round the amount to whole milliseconds.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // An unspecified kind counts as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Seconds east of UTC of the local zone at this moment (read as local wall-clock time
    // unless the kind is UTC).
    std::int64_t LocalOffsetSeconds() const;

    std::string ToString() const;
    // A standard format letter ("d", "D", "f", "F", "g", "G", "M", "O", "R", "s", "t", "T",
    // "u", "U", "Y") or a custom pattern ("yyyy-MM-dd HH:mm:ss.fff"). Throws
    // std::invalid_argument for an unknown standard letter.
    std::string ToString(std::string_view format) const;
    // Every text of the date for a standard format letter; empty for an unknown letter.
    std::vector<std::string> GetDateTimeFormats(char format) const;

    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }

private:
    struct Civil {
        int Year;
        int Month;
        int Day;
    };
    Civil ToCivil() const;
    DateTime AddRounded(double value, std::int64_t ticksPerUnit) const;
    std::string FormatCustom(std::string_view pattern) const;

    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

} // namespace dirudu
