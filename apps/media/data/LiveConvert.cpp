/*
 * Turns the time texts of programme guides into DateTime values and builds the advert query of a
 * stream address. ToDateTime chooses between the ISO reader and the compact fourteen-digit form,
 * and the other time functions build on it, so its exceptions reach their callers too.
 */
#include "apps/media/data/LiveConvert.h"

#include <cctype>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"

namespace dirudu {

namespace {

// Reads a fixed-width decimal field, so "08" gives 8. The length is checked first so that no index
// runs past the end; the fields here have at most four digits, which an int holds easily.
int Digits(const std::string& value, std::size_t at, std::size_t count) {
    if (at + count > value.size()) throw std::invalid_argument("date-time text too short: " + value);
    int result = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(value[i])))
            throw std::invalid_argument("date-time text is not numeric: " + value);
        result = result * 10 + (value[i] - '0');
    }
    return result;
}

void Expect(const std::string& value, std::size_t at, char c) {
    if (at >= value.size() || value[at] != c) throw std::invalid_argument("not an ISO 8601 date-time: " + value);
}

DateTime ParseIso(const std::string& value) {
    const std::size_t t = value.find('T');
    // The date part must be exactly ten characters, which the fixed positions below rely on.
    if (t != 10) throw std::invalid_argument("not an ISO 8601 date-time: " + value);
    Expect(value, 4, '-');
    Expect(value, 7, '-');
    const int year = Digits(value, 0, 4), month = Digits(value, 5, 2), day = Digits(value, 8, 2);
    const int hour = Digits(value, 11, 2);
    Expect(value, 13, ':');
    const int minute = Digits(value, 14, 2);
    int second = 0;
    // Seconds are optional: "T10:30" ends at position 16 and counts as 10:30:00.
    std::size_t at = 16;
    if (at < value.size() && value[at] == ':') {
        second = Digits(value, 17, 2);
        at = 19;
    }
    std::int64_t fraction = 0;
    if (at < value.size() && value[at] == '.') {
        ++at;
        std::int64_t scale = DateTime::TicksPerSecond;
        const std::size_t first = at;
        // Each digit is worth a tenth of the one before, so ".25" adds two tenths and five
        // hundredths of a second. Once the integer scale reaches 0, further digits are passed over
        // without effect.
        while (at < value.size() && std::isdigit(static_cast<unsigned char>(value[at]))) {
            scale /= 10;
            fraction += (value[at] - '0') * scale;
            ++at;
        }
        if (at == first) throw std::invalid_argument("not an ISO 8601 date-time: " + value);
    }
    DateTime result = DateTime(year, month, day, hour, minute, second).AddTicks(fraction);
    // Without a zone suffix the time is returned as written, with no shift.
    if (at == value.size()) return result;
    if (value[at] == 'Z' && at + 1 == value.size())
        return DateTime(result.Ticks(), DateTimeKind::Utc).ToLocalTime();
    if (value[at] == '+' || value[at] == '-') {
        const int sign = value[at] == '+' ? 1 : -1;
        const int offsetHours = Digits(value, at + 1, 2);
        std::size_t end = at + 3;
        int offsetMinutes = 0;
        // The colon and the minutes are both optional, so "+02", "+0230" and "+02:30" are
        // accepted.
        if (end < value.size() && value[end] == ':') ++end;
        if (end < value.size()) {
            offsetMinutes = Digits(value, end, 2);
            end += 2;
        }
        if (end == value.size()) {
            // The offset is subtracted to reach UTC: 10:30+02:00 is 08:30 UTC, and 10:30-05:00 is
            // 15:30 UTC.
            const std::int64_t offset = sign * (offsetHours * DateTime::TicksPerHour + offsetMinutes * DateTime::TicksPerMinute);
            return DateTime(result.Ticks() - offset, DateTimeKind::Utc).ToLocalTime();
        }
    }
    // Reached when characters are left over after the time or after the zone.
    throw std::invalid_argument("not an ISO 8601 date-time: " + value);
}

}  // namespace

DateTime LiveConvert::ToDateTime(const std::string& value) {
    if (value.find('T') != std::string::npos) return ParseIso(value);
    const int year = Digits(value, 0, 4), month = Digits(value, 4, 2), day = Digits(value, 6, 2);
    const int hour = Digits(value, 8, 2), minute = Digits(value, 10, 2), second = Digits(value, 12, 2);
    return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc).ToLocalTime();
}

// The shift is a fixed nine hours without daylight saving: 20:00 UTC gives 11:00.
DateTime LiveConvert::ToUSDateTime(const std::string& value) {
    return ToDateTime(value).ToUniversalTime().AddHours(-9);
}

bool LiveConvert::IsBeforeNow(const std::string& value) {
    const DateTime time = ToDateTime(value);
    const DateTime now = DateTime::Now();
    // Compares ticks alone, so a text without a zone is measured as if it were local time. An
    // equal time is not before now.
    return time.Ticks() < now.Ticks();
}

std::string LiveConvert::GetAdvertiseUrl(const std::string& url) {
    const std::string placeholder = "REPLACE_ME";
    // The query is joined with "?", so the address passed in must not already have one.
    std::string query = url + "?app_bundle=" + placeholder + "&app_name=" + engine::Application::identifier();
    query += "&app_store_url=" + placeholder + "&url=" + placeholder + "&us_privacy=" + placeholder + "&dnt=" + placeholder;
    return query + "&did=" + engine::SystemInfo::deviceUniqueIdentifier();
}

}  // namespace dirudu
