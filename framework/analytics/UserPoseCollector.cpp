/*
 * Turns head-pose events into analytics events that measure how long tracking was lost. Init
 * subscribes three handlers: one keeps isGlassesPuton current, and the two tracking handlers check
 * IsStateValid and then send through the back end held by DataAnalysisManager. The name of the
 * lost event is also the key of its start time, which the ready handler passes to get the
 * duration.
 */
#include "framework/analytics/UserPoseCollector.h"

#include "engine/core/Transform.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/utilities/CacheTransform.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

namespace {

// Parameters shared by both events. The reason is read from ZVFrame when the event is handled, so
// the bundle is built anew each time.
Bundle TrackingParams() {
    Bundle bundle = AnalysisTools::BuildTimeStampParam();
    bundle.SetValue<std::string>("reason", ToString(ZVFrame::LostTrackingReason()));
    return bundle;
}

}  // namespace

UserPoseCollector::~UserPoseCollector() {
    // Without Init nothing was subscribed. Otherwise the handlers refer to this object and must
    // come off before it is gone, each built from the same object and method as in Init.
    if (!isInitialized) return;
    ZVHMDPoseTracker::OnHMDLostTracking -= ZVEvent<>::Handler(this, &UserPoseCollector::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady -= ZVEvent<>::Handler(this, &UserPoseCollector::OnHMDPoseReady);
    ZVDevice::OnGlassesStateChanged -=
        ZVEvent<ZVDevice::GlassesEventType>::Handler(this, &UserPoseCollector::OnGlassesStateChanged);
}

void UserPoseCollector::Init() {
    if (isInitialized) return;
    isInitialized = true;
    ZVHMDPoseTracker::OnHMDLostTracking += ZVEvent<>::Handler(this, &UserPoseCollector::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady += ZVEvent<>::Handler(this, &UserPoseCollector::OnHMDPoseReady);
    ZVDevice::OnGlassesStateChanged +=
        ZVEvent<ZVDevice::GlassesEventType>::Handler(this, &UserPoseCollector::OnGlassesStateChanged);
    poseTracker = ZVSessionManager::Instance().HMDPoseTracker();
    mTargetTransform = CacheTransform::headCenter();
}

void UserPoseCollector::OnGlassesStateChanged(ZVDevice::GlassesEventType eventType) {
    // Other event types leave the flag as it was. It starts out true, so glasses already worn at
    // Init count as on without an event.
    if (eventType == ZVDevice::GlassesEventType::PutOn) isGlassesPuton = true;
    else if (eventType == ZVDevice::GlassesEventType::PutOff) isGlassesPuton = false;
}

bool UserPoseCollector::IsStateValid() {
    // A tracker the session found after Init is taken up here.
    if (!poseTracker) poseTracker = ZVSessionManager::Instance().HMDPoseTracker();
    // The tracker can still be empty after the retry above, so it is tested before its tracking
    // type is read.
    return isGlassesPuton && ZVFrame::SessionStatus() == SessionState::Running && poseTracker &&
           poseTracker->m_TrackingType == TrackingType::Tracking6Dof;
}

void UserPoseCollector::OnHMDLostTracking() {
    DataAnalysisSystem* system = DataAnalysisManager::System();
    // The back end is null until DataAnalysisManager has created or installed one; events before
    // that are dropped.
    if (system == nullptr || !IsStateValid()) return;
    Bundle bundle = TrackingParams();
    system->LogStartEvent(AnalysisEventConstant::VEZARUVUZER_USER_TRACKING_LOST, &bundle, true);
}

void UserPoseCollector::OnHMDPoseReady() {
    DataAnalysisSystem* system = DataAnalysisManager::System();
    if (system == nullptr || !IsStateValid()) return;
    Bundle bundle = TrackingParams();
    // The second name is the start key, not another event to send. If no loss was ever recorded
    // under it, the ready event goes out without a duration.
    system->LogEndEvent(AnalysisEventConstant::VEZARUVUZER_USER_TRACKING_READY,
                        AnalysisEventConstant::VEZARUVUZER_USER_TRACKING_LOST, &bundle);
}

}  // namespace dirudu
