#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVEvent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace dirudu {

// The component on the camera rig that stands for the wearer's head: its eye cameras, its centre
// anchor and the tracking type in force, and the static tracking events. For now it keeps the
// type it is given; adapting it to the glasses and switching it come with head tracking.
class ZVHMDPoseTracker : public engine::Behaviour {
public:
    // A valid head pose arrived (also after tracking was regained).
    static ZVEvent<> OnHMDPoseReady;
    // Head tracking was lost.
    static ZVEvent<> OnHMDLostTracking;
    // A tracking-mode change from origin to target has started.
    static ZVEvent<TrackingType, TrackingType> OnChangeTrackingMode;

    engine::Ref<engine::Camera> leftCamera;
    engine::Ref<engine::Camera> rightCamera;
    engine::Ref<engine::Transform> centerAnchor;
    TrackingType m_TrackingType = TrackingType::Tracking6Dof;

    TrackingType trackingType() const { return m_TrackingType; }
    // Adapts the tracking type to what the glasses support; the session calls it while it is
    // created, on the main thread.
    virtual void AutoAdaptTrackingType() {}
    // Whether a tracking-mode change is in progress.
    virtual bool IsTrackModeChanging() const { return false; }
};

}  // namespace dirudu
