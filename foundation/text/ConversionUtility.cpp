#include "foundation/text/ConversionUtility.h"

#include <cmath>
#include <ctime>

namespace dirudu {
namespace {

// The local zone's offset from UTC at the given instant (daylight saving included).
std::chrono::seconds LocalOffsetAt(std::chrono::sys_seconds instant) {
    const std::time_t time = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

LocalDateTime ToLocal(std::chrono::sys_time<std::chrono::microseconds> instant) {
    const auto offset = LocalOffsetAt(std::chrono::floor<std::chrono::seconds>(instant));
    return LocalDateTime(instant.time_since_epoch() + offset);
}

}  // namespace

LocalDateTime ConversionUtility::UnixTimeStampToDateTime(double unixTimeStamp) {
    const auto micros = std::chrono::microseconds(static_cast<std::int64_t>(std::llround(unixTimeStamp * 1e6)));
    return ToLocal(std::chrono::sys_time<std::chrono::microseconds>(micros));
}

LocalDateTime ConversionUtility::UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    return ToLocal(std::chrono::sys_time<std::chrono::microseconds>(std::chrono::seconds(unixTimeStamp)));
}

}  // namespace dirudu
