#include "sdk/core/ZVHMDPoseTracker.h"

namespace dirudu {

ZVEvent<> ZVHMDPoseTracker::OnHMDPoseReady;
ZVEvent<> ZVHMDPoseTracker::OnHMDLostTracking;

}  // namespace dirudu
