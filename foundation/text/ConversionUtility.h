#pragma once

#include <chrono>
#include <cstdint>

namespace dirudu {

// A date and time on the device's local clock, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

class ConversionUtility {
public:
    // 1970-01-01 00:00:00 UTC plus the given seconds, in the device's local time.
    static LocalDateTime UnixTimeStampToDateTime(double unixTimeStamp);
    static LocalDateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
};

}  // namespace dirudu
