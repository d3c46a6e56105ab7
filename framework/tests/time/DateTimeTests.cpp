/*
 * Checks calendar arithmetic, text formats, time-zone conversions and the day, week and span
 * helpers against values that can be worked out by hand. Dates are built from fields or from ticks
 * of 100 ns, passed through one operation and compared with a second date or a text. Tests that
 * depend on local time hold a TimeZoneScope while they convert, so the expected hours do not hang
 * on the zone of the machine. Results that would leave the calendar or the integer type are
 * expected as exceptions, never as wrapped values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

#include "framework/tests/time/TimeZoneScope.h"
#include "framework/time/DateTime.h"
#include "framework/time/TimeHelper.h"
#include "framework/time/TimeUtility.h"

namespace {

using dirudu::DateTime;
using dirudu::DateTimeKind;
using dirudu::DayOfWeek;
using dirudu::TimeHelper;

TEST(DateTimeTest, CalendarFields) {
    const DateTime date(2024, 3, 10, 14, 5, 9, 250);
    EXPECT_EQ(date.Year(), 2024);
    EXPECT_EQ(date.Month(), 3);
    EXPECT_EQ(date.Day(), 10);
    EXPECT_EQ(date.Hour(), 14);
    EXPECT_EQ(date.Minute(), 5);
    EXPECT_EQ(date.Second(), 9);
    EXPECT_EQ(date.Millisecond(), 250);
    // 2024 is a leap year, so February adds 29 and 10 March is day 70.
    EXPECT_EQ(date.DayOfYear(), 31 + 29 + 10);
    EXPECT_EQ(date.GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(date.Date(), DateTime(2024, 3, 10));

    // When the target month is shorter, the day is cut to its last one: 31 January becomes 29
    // February, and below, 29 February becomes 28 February in a common year.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 12, 15).AddMonths(1), DateTime(2024, 1, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    // Fractions are rounded to whole milliseconds: 1.0004 s is 1000.4 ms and gives 1000, while
    // 1.0006 s is 1000.6 ms and gives 1001.
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(1.0004), DateTime(2024, 3, 1, 0, 0, 1, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(1.0006), DateTime(2024, 3, 1, 0, 0, 1, 1));

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
    // A single argument is a tick count, not a year; ticks begin at 0 on the first day of year 1.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddYears(1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticPastEitherEndOfTheCalendarIsRefused) {
    const DateTime first(0);
    // The last tick before year 10000, so adding even one more must throw.
    const DateTime last(DateTime::MaxTicks);
    const DateTime middle(2024, 3, 10, 14, 5, 9);
    // Adding INT64_MAX to last would overflow a plain 64-bit sum, which is undefined for signed
    // integers, so a range check made after the addition would come too late.
    constexpr std::int64_t kMinTicks = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();
    // Infinity and not-a-number cannot be converted to ticks. Not-a-number also compares false
    // with both bounds, so a check that only asks "too small or too large" would let it pass.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::function<void()> operation;
    };
    // The whole calendar has 9999 * 12 = 119988 months, so 120001 months leaves it from either
    // end. INT64_MAX ticks are about 922 billion seconds, far more than an int holds, which is why
    // ToSeconds refuses them.
    const Case refused[] = {
        {"first - 1 tick", [&] { first.AddTicks(-1); }},
        {"last + 1 tick", [&] { last.AddTicks(1); }},
        {"first + INT64_MIN ticks", [&] { first.AddTicks(kMinTicks); }},
        {"last + INT64_MIN ticks", [&] { last.AddTicks(kMinTicks); }},
        {"first + INT64_MAX ticks", [&] { first.AddTicks(kMaxTicks); }},
        {"last + INT64_MAX ticks", [&] { last.AddTicks(kMaxTicks); }},
        {"INT_MAX months", [&] { middle.AddMonths(INT_MAX); }},
        {"INT_MIN months", [&] { middle.AddMonths(INT_MIN); }},
        {"120001 months from the first day", [&] { first.AddMonths(120001); }},
        {"-120001 months from the last day", [&] { last.AddMonths(-120001); }},
        {"INT_MAX years", [&] { middle.AddYears(INT_MAX); }},
        {"INT_MIN years", [&] { middle.AddYears(INT_MIN); }},
        {"one year past the last", [&] { DateTime(9999, 1, 1).AddYears(1); }},
        {"infinite days", [&] { middle.AddDays(kInfinity); }},
        {"not a number of hours", [&] { middle.AddHours(std::nan("")); }},
        {"the largest double of milliseconds", [&] { first.AddMilliseconds(std::numeric_limits<double>::max()); }},
        {"INT64_MAX seconds as ticks", [] { TimeHelper::ToTicks(kMaxTicks); }},
        {"INT64_MIN seconds as ticks", [] { TimeHelper::ToTicks(kMinTicks); }},
        {"INT64_MAX ticks as int seconds", [] { TimeHelper::ToSeconds(kMaxTicks); }},
        {"INT64_MIN ticks as int seconds", [] { TimeHelper::ToSeconds(kMinTicks); }},
        {"INT64_MAX Unix seconds", [] { dirudu::TimeUtility::ConvertUnixTimeToDateTime(kMaxTicks); }},
        {"INT64_MIN Unix seconds", [] { dirudu::TimeUtility::ConvertUnixTimeToDateTime(kMinTicks); }},
    };
    for (const Case& c : refused)
        EXPECT_THROW(c.operation(), std::out_of_range) << c.name;

    // Right up to both ends is fine.
    EXPECT_EQ(first.AddTicks(DateTime::MaxTicks), last);
    EXPECT_EQ(last.AddTicks(-DateTime::MaxTicks), first);
    // 9998 * 12 + 11 = 119987 months lead from January of year 1 to December of year 9999, the
    // longest whole-month move the calendar allows.
    EXPECT_EQ(first.AddMonths(9998 * 12 + 11), DateTime(9999, 12, 1));
    // The time of day survives the move: last sits on the final tick of its day, and so does the
    // result. January also has 31 days, so the day is not cut.
    EXPECT_EQ(last.AddMonths(-(9998 * 12 + 11)), DateTime(1, 1, 31).AddTicks(DateTime::TicksPerDay - 1));
    EXPECT_EQ(first.AddYears(9998), DateTime(9999, 1, 1));
    // The largest whole number of seconds whose ticks fit in 64 bits: INT64_MAX / 10^7 is
    // 922337203685.47.
    EXPECT_EQ(TimeHelper::ToTicks(std::int64_t{922337203685}), 922337203685 * DateTime::TicksPerSecond);
    EXPECT_EQ(TimeHelper::ToSeconds(std::int64_t{2000000000} * DateTime::TicksPerSecond), 2000000000);
}

TEST(TimeHelperTest, ADayMayBeginAnyWholeNumberOfSecondsAway) {
    // INT_MIN moves both forward by 2^31 s (24855 days and 03:14:08) and INT_MAX back by one second
    // less: either way the two times land on one day.
    const DateTime lateEvening(2024, 3, 10, 23, 59, 0);
    const DateTime earlyMorning(2024, 3, 11, 0, 1, 0);
    // With INT_MIN the two times fall at 03:13:08 and 03:15:08 of one day, with INT_MAX at
    // 20:44:53 and 20:46:53. INT_MIN has no positive counterpart in int, so the seconds must be
    // widened before their sign is turned.
    for (const int seconds : {INT_MIN, INT_MAX}) {
        EXPECT_TRUE(TimeHelper::IsInSameDay(lateEvening, earlyMorning, seconds)) << seconds;
        EXPECT_EQ(TimeHelper::DateDiff(earlyMorning, lateEvening, seconds), 0) << seconds;
        EXPECT_TRUE(TimeHelper::IsInSameWeek(lateEvening, earlyMorning, seconds, 1)) << seconds;
    }
}

TEST(DateTimeTest, LocalConversionsFollowTheTimeZone) {
    {
        // POSIX zone texts count hours west of Greenwich as positive, so -8 means eight hours
        // ahead of UTC.
        TimeZoneScope zone("CST-8");
        const DateTime utc(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
        EXPECT_EQ(utc.ToLocalTime(), DateTime(1970, 1, 1, 8, 0, 0));
        // Equality looks at the ticks and ignores the kind, as the comparisons with dates built
        // without one show, so the kind needs a check of its own.
        EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
        // A date built without a kind is taken as local time: 08:00 minus 8 hours is midnight UTC.
        EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0).ToUniversalTime(), utc);
        // The percent sign makes a lone letter a custom pattern; without it, a single letter
        // selects a standard format.
        EXPECT_EQ(utc.ToString("%K"), "Z");
        EXPECT_EQ(utc.ToLocalTime().ToString("zzz"), "+08:00");
    }
    {
        // Summer and winter offsets of one zone: each date uses its own.
        TimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
        // July lies in summer time, two hours ahead, so 12:00 becomes 10:00; January is one hour
        // ahead and becomes 11:00. Using today's offset for both dates would break one of them.
        EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 7, 1, 10, 0, 0));
        EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 1, 1, 11, 0, 0));
        EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    }
}

TEST(DateTimeTest, InvariantTexts) {
    const DateTime date(2024, 3, 10, 14, 5, 9, 250);
    struct Case {
        const char* Format;
        const char* Expected;
    };
    // A single letter picks a whole standard format, while longer texts are read as patterns: "d"
    // is the full date but "%d" just the day. An empty format gives the same text as "G". FFF
    // drops trailing zeros where fff keeps them, so 250 ms prints as 25.
    const Case cases[] = {
        {"", "03/10/2024 14:05:09"},
        {"d", "03/10/2024"},
        {"D", "Sunday, 10 March 2024"},
        {"f", "Sunday, 10 March 2024 14:05"},
        {"F", "Sunday, 10 March 2024 14:05:09"},
        {"g", "03/10/2024 14:05"},
        {"G", "03/10/2024 14:05:09"},
        {"M", "March 10"},
        {"s", "2024-03-10T14:05:09"},
        {"t", "14:05"},
        {"T", "14:05:09"},
        {"u", "2024-03-10 14:05:09Z"},
        {"Y", "2024 March"},
        {"O", "2024-03-10T14:05:09.2500000"},
        {"R", "Sun, 10 Mar 2024 14:05:09 GMT"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-10 14:05:09.250"},
        {"h:mm tt", "2:05 PM"},
        {"yy/M/d ddd MMM", "24/3/10 Sun Mar"},
        {"ss.FFF", "09.25"},
        {"'day' dd \\d %d", "day 10 d 10"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(date.ToString(c.Format), c.Expected) << c.Format;
    // With no fraction left to print, FFF removes the decimal point as well.
    EXPECT_EQ(DateTime(2024, 3, 10, 0, 0, 9).ToString("ss.FFF"), "09");
    EXPECT_THROW(date.ToString("Q"), std::invalid_argument);
}

TEST(TimeHelperTest, TicksToSecondsCutsTenthsThenRoundsHalfToEven) {
    const std::int64_t second = TimeHelper::TicksPerSecond;
    struct Case {
        std::int64_t Ticks;
        int Expected;
    };
    // The order of the two steps shows in 2.5999999 s: cutting to tenths gives 2.5, which rounds
    // to the even 2, whereas rounding directly would give 3. In the same way 0.9999999 s is cut to
    // 0.9 and rounds to 1.
    const Case cases[] = {
        {second * 3 / 2, 2}, {second * 5 / 2, 2}, {second * 26 / 10 - 1, 2}, {second * 7 / 2, 4}, {0, 0}, {second - 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeHelper::ToSeconds(c.Ticks), c.Expected) << c.Ticks;
    EXPECT_EQ(TimeHelper::ToLongSeconds(second * 5 / 2), 2);
    EXPECT_EQ(TimeHelper::ToTicks(3), 3 * second);
    // 4000000000 is beyond int, so this goes through the 64-bit parameter.
    EXPECT_EQ(TimeHelper::ToTicks(std::int64_t{4000000000}), 4000000000 * second);
}

TEST(TimeHelperTest, DayComparisons) {
    const DateTime lateEvening(2024, 3, 10, 23, 59, 0);
    const DateTime earlyMorning(2024, 3, 11, 0, 1, 0);
    // Counts midnights crossed, first argument minus second, and not spans of 24 hours: two
    // minutes apart is still 1.
    EXPECT_EQ(TimeHelper::DateDiff(earlyMorning, lateEvening), 1);
    EXPECT_EQ(TimeHelper::DateDiff(lateEvening, earlyMorning), -1);
    EXPECT_FALSE(TimeHelper::IsInSameDay(lateEvening, earlyMorning));
    // A day that begins at 05:00: both moments belong to the 10th.
    EXPECT_EQ(TimeHelper::DateDiff(earlyMorning, lateEvening, 5 * 3600), 0);
    // Moving both back five hours gives 18:59 and 19:01 on the 10th.
    EXPECT_TRUE(TimeHelper::IsInSameDay(lateEvening, earlyMorning, 5 * 3600));

    // Weeks beginning on Monday: 2024-03-10 is a Sunday.
    const DateTime sunday(2024, 3, 10, 12, 0, 0);
    // 4 March is the Monday that opens the week which ends on Sunday the 10th. Each pair is also
    // asked in swapped order, since the answer must not depend on which date comes first.
    EXPECT_TRUE(TimeHelper::IsInSameWeek(sunday, DateTime(2024, 3, 4, 9, 0, 0), 0, 1));
    EXPECT_TRUE(TimeHelper::IsInSameWeek(DateTime(2024, 3, 4, 9, 0, 0), sunday, 0, 1));
    EXPECT_FALSE(TimeHelper::IsInSameWeek(sunday, DateTime(2024, 3, 11, 9, 0, 0), 0, 1));
    EXPECT_FALSE(TimeHelper::IsInSameWeek(DateTime(2024, 3, 11, 9, 0, 0), sunday, 0, 1));
    EXPECT_TRUE(TimeHelper::IsInSameWeek(sunday, sunday, 0, 1));
    // Exactly seven days apart: the weekday is equal, so comparing weekdays alone would wrongly
    // put them in one week.
    EXPECT_FALSE(TimeHelper::IsInSameWeek(sunday, DateTime(2024, 3, 17, 12, 0, 0), 0, 0));
    // Weeks beginning on Sunday: the Sunday starts the next week.
    EXPECT_FALSE(TimeHelper::IsInSameWeek(sunday, DateTime(2024, 3, 9, 12, 0, 0), 0, 0));

    EXPECT_EQ(TimeHelper::GetNextMondayDateTime(DateTime(2024, 3, 10, 15, 0, 0)), DateTime(2024, 3, 11));
    // The result lies strictly after the given day, so a Monday leads to the one a week later, and
    // always at midnight.
    EXPECT_EQ(TimeHelper::GetNextMondayDateTime(DateTime(2024, 3, 11, 8, 0, 0)), DateTime(2024, 3, 18));
    EXPECT_EQ(TimeHelper::GetNextMondayDateTime(DateTime(2024, 3, 16)), DateTime(2024, 3, 18));
}

TEST(TimeHelperTest, SpansAndTexts) {
    using Diff = TimeHelper::DateTimeDiffType;
    const DateTime start(2024, 3, 10, 10, 0, 0);
    const DateTime end = start.AddMinutes(125).AddMilliseconds(500);
    // The plain units give one component of the span of 2 h 5 min 0.5 s, hence 5 minutes and not
    // 125; the Total units give the whole span in that unit, such as 125 * 60 + 0.5 = 7500.5
    // seconds.
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, end, Diff::Minutes), "5");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, end, Diff::Hours), "2");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, end, Diff::Milliseconds), "500");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, end, Diff::Days), "0");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, start.AddMinutes(125), Diff::TotalMinutes), "125");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start, end, Diff::TotalSeconds), "7500.5");
    // With the end before the start, each component carries the minus sign.
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(end, start, Diff::Minutes), "-5");
    EXPECT_EQ(TimeHelper::Get2DateTimesDiff(start.AddMinutes(125), start, Diff::TotalMinutes), "-125");

    const DateTime date(2024, 3, 10, 14, 5, 9);
    EXPECT_EQ(TimeHelper::GetTimeOfDay(date), "14:05:09");
    // The fraction appears only when there is one, and then with seven digits: 25 ticks of 100 ns
    // are 0.0000025 s.
    EXPECT_EQ(TimeHelper::GetTimeOfDay(date.AddTicks(25)), "14:05:09.0000025");
    EXPECT_EQ(TimeHelper::GetDayOfWeek(date), "Sunday");
    EXPECT_EQ(TimeHelper::GetDayOfYear(date), "70");
    // Called without a count, AddDays moves the date by 1.1 days: one day plus 2 h 24 min.
    EXPECT_EQ(TimeHelper::AddDays(date), "03/11/2024 16:29:09");
    EXPECT_EQ(TimeHelper::AddTicks(date), "03/10/2024 14:05:09");
    EXPECT_EQ(TimeHelper::GetFormatTime(date, "on {0:yyyy-MM-dd}"), "on 2024-03-10");
    EXPECT_EQ(TimeHelper::GetFormatTime(date, "{0}"), "03/10/2024 14:05:09");
    EXPECT_EQ(TimeHelper::GetDateTimeFormats(date, 'd', 1), "2024-03-10");
    EXPECT_EQ(TimeHelper::GetDateTimeFormats(date, 't', 1), "02:05 PM");
    EXPECT_THROW(TimeHelper::GetDateTimeFormats(date, 'd', 2), std::out_of_range);
    // An unknown letter is out_of_range here, just like an index past the end of the list, while
    // ToString answers it with invalid_argument.
    EXPECT_THROW(TimeHelper::GetDateTimeFormats(date, 'Q', 0), std::out_of_range);
}

TEST(TimeHelperTest, ClockReadingsAgree) {
    TimeZoneScope zone("CST-8");
    const std::int64_t before = TimeHelper::ClientNow();
    const DateTime utc = TimeHelper::ClientDateTimeUTC();
    const DateTime local = TimeHelper::ClientDateTime();
    const std::int64_t after = TimeHelper::ClientNow();
    // Ticks since the Unix epoch, at 10000 to the millisecond. Both sides are whole milliseconds,
    // so the readings before and after can enclose this one without a tolerance, provided the
    // system clock is not set back meanwhile.
    const std::int64_t utcMilliseconds = (utc.Ticks() - TimeHelper::epoch) / 10000;
    EXPECT_LE(before, utcMilliseconds);
    EXPECT_LE(utcMilliseconds, after);
    // Local time is eight hours ahead, give or take the moments between the reads.
    const std::int64_t offset = local.Ticks() - utc.Ticks();
    EXPECT_NEAR(static_cast<double>(offset), 8.0 * 3600 * TimeHelper::TicksPerSecond, 60.0 * TimeHelper::TicksPerSecond);
    const std::int64_t seconds = TimeHelper::ClientNowSeconds();
    EXPECT_LE(before / 1000, seconds);
    EXPECT_LE(seconds, TimeHelper::ClientNow() / 1000);
}

} // namespace
