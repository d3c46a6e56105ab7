#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/SingleTon.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {

class ZVHMDPoseTracker;

// Reports lost and regained head tracking: a lost-tracking start event, and a ready end event
// that carries the seconds tracking was lost. Only while the glasses are on, the session runs and
// the head is tracked with six degrees of freedom. Main thread only.
class UserPoseCollector : public SingleTon<UserPoseCollector> {
public:
    UserPoseCollector() = default;
    ~UserPoseCollector();
    UserPoseCollector(const UserPoseCollector&) = delete;
    UserPoseCollector& operator=(const UserPoseCollector&) = delete;

    // Once: listens to the tracking and glasses events and takes the session's head-pose tracker
    // and the head centre.
    void Init();

    bool IsInitialized() const { return isInitialized; }
    bool IsGlassesPuton() const { return isGlassesPuton; }

private:
    void OnGlassesStateChanged(ZVDevice::GlassesEventType eventType);
    void OnHMDLostTracking();
    void OnHMDPoseReady();
    bool IsStateValid();

    engine::Ref<ZVHMDPoseTracker> poseTracker;
    engine::Ref<engine::Transform> mTargetTransform;
    bool isInitialized = false;
    bool isGlassesPuton = true;
};

}  // namespace dirudu
