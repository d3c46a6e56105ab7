#pragma once

#include "sdk/core/TrackingType.h"

namespace dirudu {

// The outcome of a tracking-mode change: whether it happened, and the type in force after it.
struct TrackingModeChangedResult {
    bool success = false;
    TrackingType trackingType = TrackingType::Tracking6Dof;
};

}  // namespace dirudu
