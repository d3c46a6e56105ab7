#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/time/DateTime.h"

namespace dirudu {

// Wall-clock helpers: milliseconds since the Unix epoch, day and week comparisons with a
// shifted start of day, tick conversions and the text forms of dates.
class TimeHelper {
public:
    static constexpr std::int64_t epoch = DateTime::UnixEpochTicks;
    static constexpr std::int64_t MicroscondsInSecond = 10000000;
    static constexpr std::int64_t MilliscondsInSecond = 1000;
    static constexpr std::int64_t MicroscondsInMillisconds = 10000;
    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t SecondPerDay = 86400;
    static constexpr std::int64_t TicksPerDay = 864000000000;
    static constexpr std::int64_t SecPerHour = 3600;

    enum class DateTimeDiffType {
        Days = 0,
        Hours = 1,
        Minutes = 2,
        Seconds = 3,
        Milliseconds = 4,
        TotalDays = 5,
        TotalHours = 6,
        TotalMinutes = 7,
        TotalSeconds = 8,
        TotalMilliseconds = 9,
    };

    // Milliseconds since the Unix epoch.
    static std::int64_t ClientNow();
    static std::int64_t Now() { return ClientNow(); }
    static std::int64_t ClientNowSeconds();
    // Ticks of the current local time.
    static std::int64_t ClientTicks();
    static DateTime ClientDateTime();
    static DateTime ClientDateTimeUTC();

    // Whole calendar days from other's date to self's, optionally with days that begin
    // `seconds` after midnight.
    static int DateDiff(const DateTime& self, const DateTime& other);
    static int DateDiff(const DateTime& self, const DateTime& other, int seconds);
    static bool IsInSameDay(const DateTime& self, const DateTime& other);
    static bool IsInSameDay(const DateTime& self, const DateTime& other, int seconds);
    // Weeks begin on firstDay (0 Sunday ... 6 Saturday) at `seconds` after midnight.
    static bool IsInSameWeek(const DateTime& self, const DateTime& other, int seconds, int firstDay);
    static DateTime GetNextMondayDateTime();
    // The same from a given local date, which GetNextMondayDateTime uses with today.
    static DateTime GetNextMondayDateTime(const DateTime& today);

    // Whole tenths of a second, then rounded to a whole second with halves to even;
    // std::out_of_range when the seconds do not fit an int (a date's own ticks mostly do not).
    static int ToSeconds(std::int64_t ticks);
    static int ToSeconds(const DateTime& date) { return ToSeconds(date.Ticks()); }
    static std::int64_t ToLongSeconds(std::int64_t ticks) { return ticks / TicksPerSecond; }
    static std::int64_t ToTicks(int seconds) { return static_cast<std::int64_t>(seconds) * TicksPerSecond; }
    // std::out_of_range when the ticks do not fit 64 bits.
    static std::int64_t ToTicks(std::int64_t seconds) { return DateTime::ScaleTicks(seconds, TicksPerSecond); }
    static bool Compare2DateTime(const DateTime& first, const DateTime& second) { return first.Ticks() > second.Ticks(); }
    static bool CompareEqualTime(const DateTime& first, const DateTime& second) { return first.Ticks() == second.Ticks(); }

    static std::string GetTimeString(const DateTime& dt) { return dt.ToString(); }
    static std::string GetLocalDateString(const DateTime& dt) { return dt.ToLocalTime().ToString(); }
    static std::string GetUniversalTime(const DateTime& dt) { return dt.ToUniversalTime().ToString(); }
    static std::string GetDate(const DateTime& dt) { return dt.Date().ToString(); }
    static std::string GetLongDateString(const DateTime& dt) { return dt.ToString("D"); }
    static std::string GetLongTimeString(const DateTime& dt) { return dt.ToString("T"); }
    static std::string GetShortDateString(const DateTime& dt) { return dt.ToString("d"); }
    static std::string GetShortTimeString(const DateTime& dt) { return dt.ToString("t"); }
    static std::string GetYear(const DateTime& dt) { return std::to_string(dt.Year()); }
    static std::string GetMonth(const DateTime& dt) { return std::to_string(dt.Month()); }
    static std::string GetDayOfYear(const DateTime& dt) { return std::to_string(dt.DayOfYear()); }
    static std::string GetHours(const DateTime& dt) { return std::to_string(dt.Hour()); }
    static std::string GetMinutes(const DateTime& dt) { return std::to_string(dt.Minute()); }
    static std::string GetSeconds(const DateTime& dt) { return std::to_string(dt.Second()); }
    static std::string GetMilliseconds(const DateTime& dt) { return std::to_string(dt.Millisecond()); }
    static std::string GetDayOfWeek(const DateTime& dt);
    // "hh:mm:ss", with "." and seven digits when there is a fraction of a second.
    static std::string GetTimeOfDay(const DateTime& dt);
    static std::string GetTicks(const DateTime& dt) { return std::to_string(dt.Ticks()); }
    static std::string AddYears(const DateTime& dt) { return dt.AddYears(1).ToString(); }
    static std::string AddMonths(const DateTime& dt) { return dt.AddMonths(1).ToString(); }
    static std::string AddDays(const DateTime& dt) { return dt.AddDays(1.1).ToString(); }
    static std::string AddHours(const DateTime& dt) { return dt.AddHours(1.1).ToString(); }
    static std::string AddMinutes(const DateTime& dt) { return dt.AddMinutes(1.1).ToString(); }
    static std::string AddSeconds(const DateTime& dt) { return dt.AddSeconds(1.1).ToString(); }
    static std::string AddMilliseconds(const DateTime& dt) { return dt.AddMilliseconds(1.1).ToString(); }
    static std::string AddTicks(const DateTime& dt) { return dt.AddTicks(1000).ToString(); }
    // Throws std::out_of_range for an index outside the letter's texts.
    static std::string GetDateTimeFormats(const DateTime& dt, char format, int index);
    // formatStr filled by composite formatting with dt as {0}, as in "{0:yyyy-MM-dd}".
    static std::string GetFormatTime(const DateTime& dt, std::string_view formatStr);
    static std::string Get2DateTimesDiff(const DateTime& start, const DateTime& end, DateTimeDiffType type);
};

} // namespace dirudu
