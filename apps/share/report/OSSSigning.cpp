/*
 * Formats paths and UTC times as the text that the upload signatures need.
 */
#include "apps/share/report/OSSSigning.h"

#include <cstdio>

#include "intake/TextCodes.h"

namespace dirudu::oss {

std::string UriEscape(const std::string& path) { return intake::PercentEncode(path, "/"); }

std::string UtcFormat(std::time_t utc, const char* format) {
    std::tm parts{};
    gmtime_r(&utc, &parts);
    char text[64];
    // strftime returns 0 when the result does not fit, so a text of 64 characters or more comes
    // back as an empty string.
    const std::size_t size = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, size);
}

std::string Rfc1123(std::time_t utc) {
    // Day and month names in English whatever the locale.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    gmtime_r(&utc, &parts);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0: time 0 has weekday 4, month 0 and year 70, which
    // gives "Thu, 01 Jan 1970 00:00:00 GMT".
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday], parts.tm_mday, months[parts.tm_mon],
                  parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}  // namespace dirudu::oss
