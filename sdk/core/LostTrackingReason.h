#pragma once

#include <string>

namespace dirudu {

// Why head tracking is lost; callers show and send the member names.
enum class LostTrackingReason {
    PRE_INITIALIZING = -1,
    NONE = 0,
    INITIALIZING = 1,
    EXCESSIVE_MOTION = 2,
    INSUFFICIENT_FEATURES = 3,
    RELOCALIZING = 4,
    ENTER_VRMODE = 5,
};

// The member name; the number as text for a value outside the enumeration.
std::string ToString(LostTrackingReason reason);

}  // namespace dirudu
