#pragma once

#include <cstdint>

namespace dirudu {

// The native library's values for trackables (32-bit).
enum class TrackableType : std::int32_t { TRACKABLE_BASE = 0, TRACKABLE_PLANE = 1, TRACKABLE_IMAGE = 2 };
enum class TrackingState : std::int32_t { Tracking = 0, Paused = 1, Stopped = 2 };
enum class TrackablePlaneType : std::int32_t { HORIZONTAL = 0, VERTICAL = 1, INVALID = 2 };
// Which trackables a query answers: every one made, or those no query reported yet.
enum class ZVTrackableQueryFilter : std::int32_t { All = 0, New = 1 };

}  // namespace dirudu
