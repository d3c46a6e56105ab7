#include "sdk/core/sensors/SampleLogThrottle.h"

namespace dirudu {

std::optional<std::uint64_t> SampleLogThrottle::Pass(std::uint64_t timestampNanos) {
    constexpr std::uint64_t kSecond = 1'000'000'000;
    if (m_Written && timestampNanos >= m_LastLine && timestampNanos - m_LastLine < kSecond) {
        ++m_Skipped;
        return std::nullopt;
    }
    const std::uint64_t count = m_Skipped + 1;
    m_Written = true;
    m_LastLine = timestampNanos;
    m_Skipped = 0;
    return count;
}

}  // namespace dirudu
