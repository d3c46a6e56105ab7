/*
 * Implements a date and time as a count of 100 ns ticks since 0001-01-01 together with a kind:
 * UTC, local or neither. Calendar fields are worked out from the ticks on request, and sums go
 * back through checked constructors, so a value stays between 0 and MaxTicks or an exception is
 * thrown. Conversions between local time and UTC ask the C library for the offset and clamp at the
 * ends of the range instead of throwing. Text comes from one custom-pattern formatter, and the
 * standard one-letter formats are looked up as patterns for it.
 */
#include "framework/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace dirudu {

namespace {

// Days from 0001-01-01 to 1970-01-01: 1969 years of 365 days and 477 leap days. It links the tick
// count to the day count of std::chrono.
constexpr std::int64_t kDaysFromYearOneToEpoch = 719162;

// Indexed by DayOfWeek, so Sunday must come first. The short forms are the first three letters of
// each entry.
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Rounds down, where C++ division rounds towards zero. Half a second before 1970 is -5,000,000
// ticks and must fall in second -1, not 0. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0))
        --quotient;
    return quotient;
}

constexpr const char* kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";
// Ten thousand years of twelve months. The bound also keeps the int sum in AddMonths far from
// overflow.
constexpr int kMaxMonths = 120000;

// Hands the value back so that the constructor can check it in its initialiser list.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range(kUnrepresentable);
    return ticks;
}

// The width counts digits, not the sign: -5 at width 2 gives "-05". A number that is already
// longer isn't cut.
std::string Padded(std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// For 19800 seconds the counts 1, 2 and 3 give "+5", "+05" and "+05:30". The sign is split off
// first because division and remainder of a negative offset would give negative parts.
std::string OffsetText(std::int64_t offsetSeconds, int count) {
    const char sign = offsetSeconds < 0 ? '-' : '+';
    const std::int64_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    const std::int64_t hours = magnitude / 3600;
    const std::int64_t minutes = magnitude / 60 % 60;
    if (count == 1)
        return sign + std::to_string(hours);
    if (count == 2)
        return sign + Padded(hours, 2);
    return sign + Padded(hours, 2) + ":" + Padded(minutes, 2);
}

// Invariant-culture patterns of each standard format letter; the first is the one ToString uses.
const std::vector<std::string> kShortDates = {"MM/dd/yyyy", "yyyy-MM-dd"};
const std::vector<std::string> kLongDates = {"dddd, dd MMMM yyyy"};
const std::vector<std::string> kShortTimes = {"HH:mm", "hh:mm tt", "H:mm", "h:mm tt"};
const std::vector<std::string> kLongTimes = {"HH:mm:ss"};

// Dates form the outer loop, so the first result joins the first date with the first time, and
// ToString relies on that. For 'g' this makes 2 × 4 = 8 patterns.
std::vector<std::string> Combine(const std::vector<std::string>& dates, const std::vector<std::string>& times) {
    std::vector<std::string> patterns;
    for (const auto& date : dates)
        for (const auto& time : times)
            patterns.push_back(date + " " + time);
    return patterns;
}

// An unknown letter gives an empty list, which ToString turns into an exception and
// GetDateTimeFormats passes on as no texts.
std::vector<std::string> PatternsOf(char format) {
    switch (format) {
        case 'd': return kShortDates;
        case 'D': return kLongDates;
        case 'f': return Combine(kLongDates, kShortTimes);
        case 'F': case 'U': return Combine(kLongDates, kLongTimes);
        case 'g': return Combine(kShortDates, kShortTimes);
        case 'G': return Combine(kShortDates, kLongTimes);
        case 'm': case 'M': return {"MMMM dd"};
        case 'o': case 'O': return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"};
        // The quotes matter: the M of a bare GMT would be printed as the month.
        case 'r': case 'R': return {"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"};
        case 's': return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss"};
        case 't': return kShortTimes;
        case 'T': return kLongTimes;
        case 'u': return {"yyyy'-'MM'-'dd HH':'mm':'ss'Z'"};
        case 'y': case 'Y': return {"yyyy MMMM"};
        default: return {};
    }
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(CheckedTicks(ticks)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : m_Kind(kind) {
    // The order counts: the month is tested before DaysInMonth is called, which would otherwise
    // throw its own message. 29 February 2023 fails on the last test.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    using namespace std::chrono;
    // The day count is negative before 1970; adding kDaysFromYearOneToEpoch makes 0001-01-01 day
    // 0.
    const auto days = sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                               std::chrono::day(static_cast<unsigned>(day)))
                          .time_since_epoch()
                          .count();
    m_Ticks = (days + kDaysFromYearOneToEpoch) * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
              second * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The ratio is one tick, so the clock's own unit, whatever it is, becomes ticks; a finer part
    // is cut off.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(sinceEpoch);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

bool DateTime::IsLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 isn't.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Checked before the table is indexed with month - 1.
    if (month < 1 || month > 12)
        throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The reverse of the calendar constructor: whole days are taken from the ticks, the time of day is
// dropped, and day 719162 becomes 1970-01-01. Nothing is stored, so callers that need several
// parts keep the result.
DateTime::Civil DateTime::ToCivil() const {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(m_Ticks / TicksPerDay - kDaysFromYearOneToEpoch))};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DateTime::Year() const { return ToCivil().Year; }
int DateTime::Month() const { return ToCivil().Month; }
int DateTime::Day() const { return ToCivil().Day; }

int DateTime::DayOfYear() const {
    const Civil civil = ToCivil();
    // Counts from midnight on 1 January, and the division drops the time of day: 1 February is 31
    // whole days later and gives 32.
    return static_cast<int>((m_Ticks - DateTime(civil.Year, 1, 1).m_Ticks) / TicksPerDay) + 1;
}

// Day 0 gives (0 + 1) % 7 = 1, Monday, with Sunday as 0. Day 719162, 1970-01-01, gives 4,
// Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((m_Ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_Ticks - m_Ticks % TicksPerDay, m_Kind);
}

std::int64_t DateTime::ScaleTicks(std::int64_t count, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    // The builtin reports an overflow as its result; a plain signed product would be undefined in
    // that case.
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks))
        throw std::out_of_range("The value is too large or too small for a span of ticks.");
    return ticks;
}

// The limits are compared before adding, so the sum itself can't overflow. From tick 5, adding -5
// gives 0 and adding -6 throws.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both sides compared without negating: -INT64_MIN does not exist.
    if ((ticks > 0 && ticks > MaxTicks - m_Ticks) || (ticks < 0 && ticks < -m_Ticks))
        throw std::out_of_range(kUnrepresentable);
    return DateTime(m_Ticks + ticks, m_Kind);
}

DateTime DateTime::AddRounded(double value, std::int64_t ticksPerUnit) const {
    const double milliseconds = value * static_cast<double>(ticksPerUnit / TicksPerMillisecond);
    const double rounded = std::round(milliseconds);
    // NaN, infinities and huge values must be stopped before the cast, since converting a double
    // that doesn't fit an integer is undefined.
    if (!std::isfinite(rounded) || std::fabs(rounded) > static_cast<double>(MaxTicks / TicksPerMillisecond))
        throw std::out_of_range("Value to add was out of range.");
    return AddTicks(static_cast<std::int64_t>(rounded) * TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddRounded(value, TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double value) const { return AddRounded(value, TicksPerSecond); }
DateTime DateTime::AddMinutes(double value) const { return AddRounded(value, TicksPerMinute); }
DateTime DateTime::AddHours(double value) const { return AddRounded(value, TicksPerHour); }
DateTime DateTime::AddDays(double value) const { return AddRounded(value, TicksPerDay); }

// Counts months since year 0. For 31 January 2024 plus one month, total is 2024 * 12 + 0 + 1 =
// 24289, which splits into year 2024 and month 2, and the day drops from 31 to 29.
DateTime DateTime::AddMonths(int months) const {
    if (months < -kMaxMonths || months > kMaxMonths)
        throw std::out_of_range("Months value must be between +/- 120000.");
    const Civil civil = ToCivil();
    const int total = civil.Year * 12 + (civil.Month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // A total under 12 lies before year 1. This has to come before DaysInMonth, as a negative
    // total wouldn't give a valid month.
    if (total < 12 || year > 9999)
        throw std::out_of_range(kUnrepresentable);
    const int day = std::min(civil.Day, DaysInMonth(year, month));
    // The inner date supplies ticks alone; the time of day and the kind are carried over from this
    // value.
    return DateTime(DateTime(year, month, day).m_Ticks + TimeOfDayTicks(), m_Kind);
}

// The bound keeps years * 12 within what AddMonths accepts. 29 February plus one year becomes 28
// February through the day limit there.
DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000)
        throw std::out_of_range("Years value must be between +/- 10000.");
    return AddMonths(years * 12);
}

// Gives seconds east of UTC. A UTC value is looked up as an instant; any other kind is read as
// wall-clock time in the local zone. tzset picks up the current zone first, because localtime_r
// need not do so.
std::int64_t DateTime::LocalOffsetSeconds() const {
    ::tzset();
    std::tm fields{};
    if (m_Kind == DateTimeKind::Utc) {
        // Rounding down keeps instants before 1970 in the right second.
        const std::time_t seconds = static_cast<std::time_t>(FloorDiv(m_Ticks - UnixEpochTicks, TicksPerSecond));
        ::localtime_r(&seconds, &fields);
        return fields.tm_gmtoff;
    }
    // Wall-clock fields: let the C library find the offset that applies to them.
    const Civil civil = ToCivil();
    // The C fields count years from 1900 and months from 0.
    fields.tm_year = civil.Year - 1900;
    fields.tm_mon = civil.Month - 1;
    fields.tm_mday = civil.Day;
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // A negative flag leaves it to mktime to work out whether summer time applies.
    fields.tm_isdst = -1;
    ::mktime(&fields);
    return fields.tm_gmtoff;
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local)
        return *this;
    // A value that isn't marked local is taken as UTC. Marking it so makes LocalOffsetSeconds look
    // up the instant instead of reading the fields as wall-clock time.
    const DateTime utc(m_Ticks, DateTimeKind::Utc);
    const std::int64_t ticks = m_Ticks + utc.LocalOffsetSeconds() * TicksPerSecond;
    // Clamps before constructing, since the constructor would throw for a tick count outside the
    // range.
    return DateTime(std::min(std::max<std::int64_t>(ticks, 0), MaxTicks), DateTimeKind::Local);
}

// Here a value that isn't marked UTC counts as local. At an offset of +1 hour, 00:30 on 0001-01-01
// would come out half an hour below zero and is clamped to 0.
DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc)
        return *this;
    const std::int64_t ticks = m_Ticks - LocalOffsetSeconds() * TicksPerSecond;
    return DateTime(std::min(std::max<std::int64_t>(ticks, 0), MaxTicks), DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
    return FormatCustom("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty())
        return ToString();
    // One character is a standard format letter, not a pattern; to print a single custom field,
    // write it as in "%d".
    if (format.size() == 1) {
        const std::vector<std::string> patterns = PatternsOf(format[0]);
        if (patterns.empty())
            throw std::invalid_argument("Input string was not in a correct format.");
        // 'U' converts whatever the kind; 'r' and 'R' convert a local value and print others as
        // they stand.
        const bool toUtc = format[0] == 'U' || ((format[0] == 'r' || format[0] == 'R') && m_Kind == DateTimeKind::Local);
        return (toUtc ? ToUniversalTime() : *this).FormatCustom(patterns.front());
    }
    return FormatCustom(format);
}

std::vector<std::string> DateTime::GetDateTimeFormats(char format) const {
    std::vector<std::string> texts;
    // Both branches yield a temporary, which the reference keeps alive to the end of the function.
    const DateTime& value = format == 'U' ? ToUniversalTime() : *this;
    for (const std::string& pattern : PatternsOf(format))
        texts.push_back(value.FormatCustom(pattern));
    return texts;
}

// Walks the pattern in runs of one repeated character. The run's length n picks the form of the
// field, while count says how many characters were used up; quotes, escapes, K and % set count
// themselves.
std::string DateTime::FormatCustom(std::string_view pattern) const {
    const Civil civil = ToCivil();
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        std::size_t count = 1;
        while (i + count < pattern.size() && pattern[i + count] == c)
            ++count;
        const int n = static_cast<int>(count);
        switch (c) {
            case 'd':
                // For Monday the 5th, d, dd, ddd and dddd give "5", "05", "Mon" and "Monday";
                // longer runs give the full name too.
                if (n <= 2)
                    out += Padded(civil.Day, n);
                else
                    out += n == 3 ? std::string(kDayNames[static_cast<int>(GetDayOfWeek())], 3)
                                  : kDayNames[static_cast<int>(GetDayOfWeek())];
                break;
            case 'M':
                if (n <= 2)
                    out += Padded(civil.Month, n);
                else
                    out += n == 3 ? std::string(kMonthNames[civil.Month - 1], 3) : kMonthNames[civil.Month - 1];
                break;
            case 'y':
                // For 2005, y gives "5", yy "05" and yyyy "2005".
                out += n <= 2 ? Padded(civil.Year % 100, n) : Padded(civil.Year, n);
                break;
            // Hours 0 and 12 both show as 12, and 13 as 1. Runs longer than two behave like two.
            case 'h': out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min(n, 2)); break;
            case 'H': out += Padded(Hour(), std::min(n, 2)); break;
            case 'm': out += Padded(Minute(), std::min(n, 2)); break;
            case 's': out += Padded(Second(), std::min(n, 2)); break;
            case 'f':
            case 'F': {
                const int digits = std::min(n, 7);
                // All seven digits are made first, with leading zeros, and then cut without
                // rounding: 123000 ticks are "0123000", and fff gives "012".
                std::string fraction = Padded(TimeOfDayTicks() % TicksPerSecond, 7).substr(0, static_cast<std::size_t>(digits));
                if (c == 'F') {
                    // Capital F drops trailing zeros, so FFFFFFF gives "0123" for that value.
                    while (!fraction.empty() && fraction.back() == '0')
                        fraction.pop_back();
                    // A separator just before a trimmed-away fraction goes too.
                    if (fraction.empty() && !out.empty() && out.back() == '.')
                        out.pop_back();
                }
                out += fraction;
                break;
            }
            case 't':
                out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                break;
            case 'K':
                if (m_Kind == DateTimeKind::Utc)
                    out += "Z";
                else if (m_Kind == DateTimeKind::Local)
                    out += OffsetText(LocalOffsetSeconds(), 3);
                // Each K is a field of its own, however many follow each other. A value that is
                // neither UTC nor local prints nothing for it.
                count = 1;
                break;
            case 'z': out += OffsetText(LocalOffsetSeconds(), std::min(n, 3)); break;
            case '\'':
            case '"': {
                // The closing mark must be the same character, so the other kind of quote may
                // stand inside as text.
                const std::size_t end = pattern.find(c, i + 1);
                out.append(pattern.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
                // For 'GMT' in quotes, three letters are copied and five characters skipped.
                // Without a closing quote the rest of the pattern is copied and the loop ends.
                count = end == std::string_view::npos ? pattern.size() - i : end - i + 1;
                break;
            }
            case '\\':
                if (i + 1 < pattern.size())
                    out += pattern[i + 1];
                // Skips the mark and the character it protects, so two backslashes print one. At
                // the very end this steps past the pattern, which the loop condition allows.
                count = 2;
                break;
            case '%':
                // Prints nothing and uses up one character; it serves to make a lone field long
                // enough to count as a custom pattern.
                count = 1;
                break;
            default:
                // Separators and letters without a meaning are copied as often as they occur.
                out.append(count, c);
                break;
        }
        i += count;
    }
    return out;
}

} // namespace dirudu
