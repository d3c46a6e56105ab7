#pragma once

#include <cstdint>

namespace dirudu {

// How urgent an SDK notice is; the listener shows the levels from its minimum up.
enum class NotificationLevel : std::int32_t { All = 0, Low = 1, Middle = 2, High = 3, Off = 4 };

}  // namespace dirudu
