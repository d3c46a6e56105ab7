#pragma once

#include "engine/core/Ref.h"
#include "sdk/core/SingleTon.h"
#include "sdk/core/ZVHMDPoseTracker.h"

namespace engine {
class Transform;
}

namespace dirudu {

// The glasses session. Main thread only.
class ZVSessionManager : public SingleTon<ZVSessionManager> {
public:
    // The session's head-pose tracker, or nothing before the session found one.
    engine::Ref<ZVHMDPoseTracker> HMDPoseTracker() const { return m_HMDPoseTracker; }
    void SetHMDPoseTracker(engine::Ref<ZVHMDPoseTracker> tracker) { m_HMDPoseTracker = tracker; }

    // The transform that stands for the user's head: the tracker's centre anchor when there is
    // one, else the main camera's transform; nothing without either.
    engine::Ref<engine::Transform> CenterCameraAnchor() const;

    // Whether the session has been initialised (and not destroyed since), as the frame state
    // reports it.
    bool IsInitialized() const;

private:
    engine::Ref<ZVHMDPoseTracker> m_HMDPoseTracker;
};

}  // namespace dirudu
