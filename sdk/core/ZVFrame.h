#pragma once

#include <cstdint>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/SessionState.h"

namespace dirudu {

// The state of the current glasses frame as the session reports it. Safe from any thread.
class ZVFrame {
public:
    static SessionState SessionStatus();
    static dirudu::LostTrackingReason LostTrackingReason();

    // Write the session's state and lost-tracking reason.
    static void SetSessionStatus(SessionState state);
    static void SetLostTrackingReason(dirudu::LostTrackingReason reason);

    // The frame's head pose and its time stamp on the glasses' clock: for now the identity at 0,
    // until the frame's head pose is read.
    static engine::Pose HeadPose();
    static std::uint64_t CurrentPoseTimeStamp();

    // The offset from the native tracking's world to the engine's world; the identity while the
    // head pose tracker keeps none.
    static engine::Matrix4x4 GetWorldMatrixFromEngineToNative();
};

}  // namespace dirudu
