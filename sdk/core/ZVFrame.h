#pragma once

#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/SessionState.h"

namespace dirudu {

// The state of the current glasses frame as the session reports it. Safe from any thread.
class ZVFrame {
public:
    static SessionState SessionStatus();
    static dirudu::LostTrackingReason LostTrackingReason();

    // Written by the session as its state and the tracking change.
    static void SetSessionStatus(SessionState state);
    static void SetLostTrackingReason(dirudu::LostTrackingReason reason);
};

}  // namespace dirudu
