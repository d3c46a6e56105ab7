/*
 * Builds on DateTime's tick arithmetic and keeps no state between calls; the current moment comes
 * from DateTime::UtcNow or DateTime::Now. The comparisons with a shifted start of day first move
 * both dates back by that shift, then reuse the plain calendar-day versions. Those and the text
 * helpers work from ticks alone, so two dates should be in the same time zone before they are
 * compared or subtracted.
 */
#include "framework/time/TimeHelper.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/text/Text.h"

namespace dirudu {

namespace {

// Gives the fewest digits that read back as the same double, whatever the locale. to_chars writes
// no terminator, so the string is cut at result.ptr.
std::string ShortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// Expects a value of zero or more: the padding test would put the zero before a minus sign.
std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Negated as a double: the negation of INT_MIN does not fit an int.
DateTime MovedBack(const DateTime& date, int seconds) {
    return date.AddSeconds(-static_cast<double>(seconds));
}

} // namespace

std::int64_t TimeHelper::ClientNow() {
    return (DateTime::UtcNow().Ticks() - epoch) / 10000;
}

std::int64_t TimeHelper::ClientNowSeconds() {
    return (DateTime::UtcNow().Ticks() - epoch) / 10000000;
}

std::int64_t TimeHelper::ClientTicks() {
    return DateTime::Now().Ticks();
}

// Passing only the ticks drops the Local kind, so the result is Unspecified.
DateTime TimeHelper::ClientDateTime() {
    return DateTime(ClientTicks());
}

DateTime TimeHelper::ClientDateTimeUTC() {
    return DateTime(DateTime::UtcNow().Ticks());
}

// Both sides are cut to midnight first, so the division is exact and the time of day has no say:
// 00:01 against 23:59 of the day before gives 1. Negative when self is the earlier date.
int TimeHelper::DateDiff(const DateTime& self, const DateTime& other) {
    return static_cast<int>((self.Date().Ticks() - other.Date().Ticks()) / TicksPerDay);
}

// With 18000 seconds the day begins at 05:00, so 04:00 on the 2nd still counts as the 1st. A date
// too near the start of the calendar to be moved back throws std::out_of_range.
int TimeHelper::DateDiff(const DateTime& self, const DateTime& other, int seconds) {
    return DateDiff(MovedBack(self, seconds), MovedBack(other, seconds));
}

bool TimeHelper::IsInSameDay(const DateTime& self, const DateTime& other) {
    return self.Date() == other.Date();
}

bool TimeHelper::IsInSameDay(const DateTime& self, const DateTime& other, int seconds) {
    return IsInSameDay(MovedBack(self, seconds), MovedBack(other, seconds));
}

bool TimeHelper::IsInSameWeek(const DateTime& self, const DateTime& other, int seconds, int firstDay) {
    const DateTime movedSelf = MovedBack(self, seconds);
    const DateTime movedOther = MovedBack(other, seconds);
    const int days = DateDiff(movedSelf, movedOther);
    // Dates seven or more days apart can't share a week. Within six days the weekday places below
    // are enough to decide.
    if (days > 6 || days < -6)
        return false;
    if (days == 0)
        return true;
    // Place of each day in its week, 0 to 6 counted from firstDay. With firstDay 1, Sunday is 0 -
    // 1 = -1 and wraps to 6, the last day.
    int selfPlace = static_cast<int>(movedSelf.GetDayOfWeek()) - firstDay;
    int otherPlace = static_cast<int>(movedOther.GetDayOfWeek()) - firstDay;
    if (selfPlace < 0)
        selfPlace += 7;
    if (otherPlace < 0)
        otherPlace += 7;
    // In one week the later date has the higher place. Saturday to Monday with firstDay 1 goes
    // from 5 to 0, so a new week has begun.
    return days < 0 ? otherPlace >= selfPlace : selfPlace >= otherPlace;
}

DateTime TimeHelper::GetNextMondayDateTime() {
    return GetNextMondayDateTime(DateTime::Now());
}

DateTime TimeHelper::GetNextMondayDateTime(const DateTime& today) {
    const int dayOfWeek = static_cast<int>(today.GetDayOfWeek());
    // Always a later day: Monday gives 8 - 1 = 7, Saturday 2 and Sunday 1.
    return today.Date().AddDays(dayOfWeek == 0 ? 1 : 8 - dayOfWeek);
}

int TimeHelper::ToSeconds(std::int64_t ticks) {
    // The integer division drops anything below a tenth: 25999999 ticks become 25 tenths, 2.5
    // seconds, and round to 2, while 35000000 ticks round to 4.
    const float seconds = static_cast<float>(ticks / 1000000) / 10.0f;
    // The default rounding mode sends halves to the even neighbour.
    const float rounded = std::nearbyint(seconds);
    // 2^31 is exactly representable as a float, so the comparison cuts exactly at the int range.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f))
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    return static_cast<int>(rounded);
}

std::string TimeHelper::GetDayOfWeek(const DateTime& dt) {
    static const char* const kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The names must stay in the order of the DayOfWeek enum, whose value is the index.
    return kNames[static_cast<int>(dt.GetDayOfWeek())];
}

std::string TimeHelper::GetTimeOfDay(const DateTime& dt) {
    const std::int64_t ticks = dt.TimeOfDayTicks();
    std::string text = TwoDigits(ticks / DateTime::TicksPerHour) + ":" + TwoDigits(ticks / DateTime::TicksPerMinute % 60) +
                       ":" + TwoDigits(ticks / DateTime::TicksPerSecond % 60);
    const std::int64_t fraction = ticks % DateTime::TicksPerSecond;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Leading zeros keep the place value: one millisecond is 10000 ticks and becomes
        // ".0010000".
        text += "." + std::string(7 - digits.size(), '0') + digits;
    }
    return text;
}

std::string TimeHelper::GetDateTimeFormats(const DateTime& dt, char format, int index) {
    const std::vector<std::string> texts = dt.GetDateTimeFormats(format);
    // An unknown letter yields no texts, so every index throws for it.
    if (index < 0 || index >= static_cast<int>(texts.size()))
        throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
    return texts[static_cast<std::size_t>(index)];
}

std::string TimeHelper::GetFormatTime(const DateTime& dt, std::string_view formatStr) {
    return Text::Format(formatStr, dt);
}

std::string TimeHelper::Get2DateTimesDiff(const DateTime& start, const DateTime& end, DateTimeDiffType type) {
    const std::int64_t span = end.Ticks() - start.Ticks();
    // The plain parts are what remains after the larger units, the Total forms the whole span in
    // one unit: 36 hours give Days 1, Hours 12 and TotalDays 1.5. When end precedes start,
    // division truncates toward zero and each part carries the sign: -90 minutes give Hours -1 and
    // Minutes -30.
    switch (type) {
        case DateTimeDiffType::Hours: return std::to_string(span / DateTime::TicksPerHour % 24);
        case DateTimeDiffType::Minutes: return std::to_string(span / DateTime::TicksPerMinute % 60);
        case DateTimeDiffType::Seconds: return std::to_string(span / DateTime::TicksPerSecond % 60);
        case DateTimeDiffType::Milliseconds: return std::to_string(span / DateTime::TicksPerMillisecond % 1000);
        case DateTimeDiffType::TotalDays: return ShortestText(static_cast<double>(span) / DateTime::TicksPerDay);
        case DateTimeDiffType::TotalHours: return ShortestText(static_cast<double>(span) / DateTime::TicksPerHour);
        case DateTimeDiffType::TotalMinutes: return ShortestText(static_cast<double>(span) / DateTime::TicksPerMinute);
        case DateTimeDiffType::TotalSeconds: return ShortestText(static_cast<double>(span) / DateTime::TicksPerSecond);
        case DateTimeDiffType::TotalMilliseconds:
            return ShortestText(static_cast<double>(span) / DateTime::TicksPerMillisecond);
        case DateTimeDiffType::Days:
        default: return std::to_string(span / DateTime::TicksPerDay);
    }
}

} // namespace dirudu
