#pragma once

#include <cstdint>

#include "engine/math/Pose.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/TrackingMode.h"
#include "sdk/core/subsystems/ILifecycle.h"

namespace dirudu {

// The tracking's native data: its lifecycle, modes and recentring, and head poses and times on the
// glasses' clock (nanoseconds).
class ITrackingDataProvider : public ILifecycle {
public:
    // The head pose at a time; false (pose as given) when none can be had.
    virtual bool GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) = 0;
    virtual std::uint64_t GetHMDTimeNanos() = 0;
    // The head pose at the predicted present time of the frame being prepared, that time and the
    // lost-tracking reason.
    virtual bool GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason,
                                         std::uint64_t& timestamp) = 0;
    // The present time of the frame `count` frames after the next one.
    virtual bool GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) = 0;
    // The mode the tracking starts in, before Start.
    virtual bool InitTrackingMode(TrackingMode mode) = 0;
    // The mode of a running tracking.
    virtual bool SwitchTrackingMode(TrackingMode mode) = 0;
    virtual void Recenter() = 0;
};

}  // namespace dirudu
