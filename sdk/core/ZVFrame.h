#pragma once

#include "engine/math/Matrix4x4.h"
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

    // The offset from the native tracking's world to the engine's world; the identity while the
    // head pose tracker keeps none.
    static engine::Matrix4x4 GetWorldMatrixFromEngineToNative();
};

}  // namespace dirudu
