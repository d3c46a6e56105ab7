#pragma once

#include <cstdint>

#include "sdk/core/notices/Notification.h"

namespace dirudu {

// Head tracking lost: a Middle notice on the pose tracker's lost-tracking event, once until the
// pose is ready again.
class SlamStateNotification : public Notification {
public:
    enum class SlamState : std::int32_t { None = 0, LostTracking = 1, TrackingReady = 2 };

    explicit SlamStateNotification(ZVNotificationListener* listener);
    ~SlamStateNotification() override;

    SlamState currentState() const { return m_CurrentState; }

private:
    void OnHMDPoseReady();
    void OnHMDLostTracking();

    SlamState m_CurrentState = SlamState::None;
};

}  // namespace dirudu
