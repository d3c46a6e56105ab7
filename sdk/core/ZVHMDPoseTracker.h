#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "engine/routine/Routine.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/tracking/IExternSlamProvider.h"
#include "sdk/core/tracking/TrackingModeChangedResult.h"

namespace dirudu {

// The component on the camera rig that stands for the wearer's head. Once the session runs it gives
// its eye cameras the glasses' projections and eye offsets; every frame (on the updater's OnUpdate)
// it raises pose-ready and lost-tracking from the frame's lost-tracking reason and moves the rig to
// the head pose of its tracking type (6, 3 or 0 degrees of freedom), through a world matrix that
// re-centres the world in front of the wearer (after a mode change, on a pause and on request).
//
// Mode changes run their native switch on the SDK worker: the type and the change lock are atomic,
// the world matrix and its pitch are published under one lock, the caller's callback runs on the
// worker, and OnWorldPoseReset is always raised on the main thread. Everything else runs on the
// main thread. The static events may be subscribed to from any thread.
class ZVHMDPoseTracker : public engine::Behaviour {
public:
    using OnTrackingModeChanged = std::function<void(TrackingModeChangedResult)>;

    // A valid head pose arrived (also after tracking was regained), and head tracking was lost.
    static ZVEvent<> OnHMDPoseReady;
    static ZVEvent<> OnHMDLostTracking;
    // A change from the first type to the second began, on the thread that asked for it.
    static ZVEvent<TrackingType, TrackingType> OnChangeTrackingMode;
    // The world was re-centred, on the main thread.
    static ZVEvent<> OnWorldPoseReset;

    // Objects on these layers are seen by one eye only: each eye camera leaves the other eye's layer
    // out, so that the two pictures of a stereo screen reach their own eyes.
    static constexpr int LEFT_EYE_LAYER = 26;
    static constexpr int RIGHT_EYE_LAYER = 27;
    // Degrees between the top and bottom planes of a projection.
    static float VerticalFieldOfView(const engine::Matrix4x4& projection);
    static constexpr int LeftEyeCullingMask(int mask) { return mask & ~(1 << RIGHT_EYE_LAYER); }
    static constexpr int RightEyeCullingMask(int mask) { return mask & ~(1 << LEFT_EYE_LAYER); }

    // Settings of the scene; the type is afterwards the one in force.
    std::atomic<TrackingType> m_TrackingType{TrackingType::Tracking6Dof};
    bool TrackingModeAutoAdapt = true;
    // Drive the rig's local pose (relative to its parent) instead of its world pose.
    bool UseRelative = false;
    engine::Ref<engine::Camera> leftCamera;
    engine::Ref<engine::Camera> centerCamera;
    engine::Ref<engine::Transform> centerAnchor;
    // The inverse of the centre eye's local rotation, set when the cameras are initialised.
    engine::Pose HeadRotFromCenter = engine::Pose::identity;
    engine::Ref<engine::Camera> rightCamera;

    ZVHMDPoseTracker();
    ~ZVHMDPoseTracker() override;

    TrackingType trackingType() const { return m_TrackingType.load(); }
    TrackingType TrackingMode() const { return m_TrackingType.load(); }
    virtual bool IsTrackModeChanging() const { return m_ModeChangeLock.load(); }

    // Start a change to the type (adapted to the glasses when autoAdapt is set; never for 0DoF).
    // A change to the type in force, or while one runs, is refused at once: the callback gets
    // {false, the type in force}, no event is raised and the answer is false.
    bool ChangeTo6Dof(OnTrackingModeChanged callback, bool autoAdapt);
    bool ChangeTo3Dof(OnTrackingModeChanged callback, bool autoAdapt);
    bool ChangeTo0DofStable(OnTrackingModeChanged callback, bool autoAdapt);
    bool ChangeTo0Dof(OnTrackingModeChanged callback, bool autoAdapt);

    // Re-centres the world on the current head pose: yaw only, or yaw and pitch.
    void ResetWorldMatrix(bool resetPitch);
    // Sets the world matrix from the rig's pose (and resets the frame's head pose), or from a pose.
    void CacheWorldMatrix();
    void CacheWorldMatrix(const engine::Pose& pose);

    // The head pose in the engine's world at a time on the glasses' clock.
    bool GetHeadPoseByTimeInEngineWorld(engine::Pose& pose, std::uint64_t timeStamp);
    // From the tracked frame to the engine's world: the world matrix, after the parent's pose when
    // UseRelative is set.
    engine::Matrix4x4 GetWorldOffsetMatrixFromNative() const;
    engine::Matrix4x4 CachedWorldMatrix() const;
    // The pitch the last re-centring removed: minus its x Euler angle in [0, 360).
    float GetCachedWorldPitch() const;
    void RegisterSlamProvider(std::shared_ptr<IExternSlamProvider> provider);

    // Adapts the type to the glasses when TrackingModeAutoAdapt is set; the session calls it while
    // it is created.
    virtual void AutoAdaptTrackingType();
    // The nearest type the attached glasses support.
    static TrackingType AdaptTrackingType(TrackingType type);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Whether the component still lives, for the worker's part of a mode change.
    struct Life {
        std::mutex Lock;
        bool Alive = true;
    };

    engine::Routine InitializeCameras();
    void OnUpdate();
    void UpdatePoseState();
    void MoveRig();
    engine::Pose RigPose() const;
    engine::Pose GetCachPose() const;
    bool ChangeMode(TrackingType type, OnTrackingModeChanged callback);
    void PublishWorld(const engine::Matrix4x4& matrix, float pitch);

    dirudu::LostTrackingReason m_LastReason = dirudu::LostTrackingReason::INITIALIZING;
    std::shared_ptr<IExternSlamProvider> m_externSlamProvider;
    std::atomic<bool> m_ModeChangeLock{false};
    mutable std::mutex m_WorldLock;
    engine::Matrix4x4 cachedWorldMatrix = engine::Matrix4x4::identity;
    float cachedWorldPitch = 0.0f;
    std::shared_ptr<Life> m_Life = std::make_shared<Life>();
};

}  // namespace dirudu
