#pragma once

namespace dirudu {

// The follow mode of the home space; the values of the shared setting "FollowMode".
enum class HomeSlamMode { TRACKING_6DOF = 0, TRACKING_3DOF = 1, TRACKING_0DOF = 2 };

// The member name ("TRACKING_6DOF"); "UNKNOWN" for other values.
const char* ToString(HomeSlamMode mode);
// The degrees of freedom of a mode: 6, 3 or 0.
int ExplainedMode(HomeSlamMode mode);

}  // namespace dirudu
