#include "sdk/core/notices/SlamStateNotification.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"

namespace dirudu {

SlamStateNotification::SlamStateNotification(ZVNotificationListener* listener) : Notification(listener) {
    ZVHMDPoseTracker::OnHMDLostTracking += ZVEvent<>::Handler(this, &SlamStateNotification::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady += ZVEvent<>::Handler(this, &SlamStateNotification::OnHMDPoseReady);
}

SlamStateNotification::~SlamStateNotification() {
    ZVHMDPoseTracker::OnHMDLostTracking -= ZVEvent<>::Handler(this, &SlamStateNotification::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady -= ZVEvent<>::Handler(this, &SlamStateNotification::OnHMDPoseReady);
}

void SlamStateNotification::OnHMDPoseReady() {
    ZVDebugger::Info("[SlamStateNotification] OnHMDPoseReady.");
    m_CurrentState = SlamState::TrackingReady;
}

void SlamStateNotification::OnHMDLostTracking() {
    ZVDebugger::Info("[SlamStateNotification] OnHMDLostTracking.");
    if (m_CurrentState != SlamState::LostTracking) Trigger(NotificationLevel::Middle);
    m_CurrentState = SlamState::LostTracking;
}

}  // namespace dirudu
