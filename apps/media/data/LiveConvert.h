#pragma once

#include <string>

#include "framework/time/DateTime.h"

namespace dirudu {

// Time conversions of programme guides.
class LiveConvert {
public:
    // A text with "T" is read as an ISO 8601 date-time as written ("yyyy-MM-ddTHH:mm:ss", optional
    // fraction; a "Z" or "±hh:mm" suffix turns it into local time). Otherwise the first fourteen
    // characters are "yyyyMMddHHmmss" in UTC (any zone suffix ignored), returned as local time.
    // Throws std::invalid_argument for a text too short or not a date.
    static DateTime ToDateTime(const std::string& value);
    // ToDateTime in UTC, minus 9 hours.
    static DateTime ToUSDateTime(const std::string& value);
    // Whether the time of the text is earlier than now (full date and time).
    static bool IsBeforeNow(const std::string& value);
    // The address with the live streams' advert-targeting query, always appended and not kept.
    static std::string GetAdvertiseUrl(const std::string& url);
};

}  // namespace dirudu
