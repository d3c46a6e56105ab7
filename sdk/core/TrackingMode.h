#pragma once

#include "sdk/core/TrackingType.h"

namespace dirudu {

// The native tracking's mode, passed to the library as a 32-bit integer.
enum class TrackingMode { MODE_6DOF = 0, MODE_3DOF = 1, MODE_0DOF = 2, MODE_0DOF_STAB = 3 };

// The mode a tracking type runs in; the values match.
inline TrackingMode ToTrackingMode(TrackingType type) { return static_cast<TrackingMode>(type); }

}  // namespace dirudu
