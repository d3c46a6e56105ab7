#include "sdk/core/ZVHMDPoseTracker.h"

namespace dirudu {

ZVEvent<> ZVHMDPoseTracker::OnHMDPoseReady;
ZVEvent<> ZVHMDPoseTracker::OnHMDLostTracking;
ZVEvent<TrackingType, TrackingType> ZVHMDPoseTracker::OnChangeTrackingMode;

}  // namespace dirudu
