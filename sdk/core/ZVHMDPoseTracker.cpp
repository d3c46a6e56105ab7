/*
 * Moves the camera rig with the wearer's head and maps the tracking's world into the engine's
 * through a cached world matrix. On each update a head pose is taken from a registered provider,
 * the frame or the native tracking, multiplied by that matrix and written to the rig; recentring
 * and mode changes work by publishing a new matrix. Start runs a coroutine that waits for the
 * session and then sets up the eye cameras from the device's geometry. A mode change finishes in a
 * queued action, so the matrix has its own lock, the mode is atomic, and a shared life record
 * tells the action whether the component still exists.
 */
#include "sdk/core/ZVHMDPoseTracker.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/MainThread.h"
#include "engine/render/Camera.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/TrackingMode.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

using sdk::ConversionUtility;

ZVEvent<> ZVHMDPoseTracker::OnHMDPoseReady;
ZVEvent<> ZVHMDPoseTracker::OnHMDLostTracking;
ZVEvent<TrackingType, TrackingType> ZVHMDPoseTracker::OnChangeTrackingMode;
ZVEvent<> ZVHMDPoseTracker::OnWorldPoseReset;

namespace {

// The pose of a translation-rotation matrix: column 3 and the look of columns 2 and 1.
engine::Pose PoseOf(const engine::Matrix4x4& matrix) {
    return {ConversionUtility::GetPositionFromTMatrix(matrix), ConversionUtility::GetRotationFromTMatrix(matrix)};
}

// The heading of a forward direction: projected onto the floor, looking along it with world up.
engine::Quaternion Heading(const engine::Vector3& forward) {
    // Dropping y removes pitch and roll: a forward of (0.6, 0.5, 0.8) becomes (0.6, 0, 0.8).
    const engine::Vector3 flat = engine::Vector3(forward.x, 0.0f, forward.z).Normalized();
    return engine::Quaternion::LookRotation(flat, engine::Vector3::up);
}

bool Supported(ZVSupportedFeature feature) {
    std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device) throw ZVGlassesNotAvailbleError("Device is not available.");
    return device->IsFeatureSupported(feature);
}

// OnWorldPoseReset's listeners recentre scene objects: they hear it on the main thread.
void RaiseWorldPoseReset() {
    // Off the main thread the event is queued, so listeners there hear it some time after the
    // matrix was published.
    if (engine::MainThread::IsMainThread()) {
        ZVHMDPoseTracker::OnWorldPoseReset.Invoke();
    } else {
        MainThreadDispather::QueueOnMainThread([] { ZVHMDPoseTracker::OnWorldPoseReset.Invoke(); });
    }
}

}  // namespace

// Works from the projection's second row. With a scale of 2 and an offset of 0.2 the tangents are
// 0.6 and -0.4, about 31.0 and -21.8 degrees, which gives a field of view of about 52.8 degrees.
float ZVHMDPoseTracker::VerticalFieldOfView(const engine::Matrix4x4& projection) {
    const float scale = projection(1, 1);
    // Written as a negated comparison so that a NaN scale also takes the 60 degree fallback, as
    // zero and negative ones do.
    if (!(scale > 0.0f)) return 60.0f;
    // The frustum's top and bottom tangents, which may lie off centre.
    const float top = (1.0f + projection(1, 2)) / scale;
    const float bottom = (projection(1, 2) - 1.0f) / scale;
    // The factor turns radians into degrees.
    return (std::atan(top) - std::atan(bottom)) * 57.29578f;
}

ZVHMDPoseTracker::ZVHMDPoseTracker() = default;
ZVHMDPoseTracker::~ZVHMDPoseTracker() = default;

// ------------------------------------------------------------------ lifecycle

void ZVHMDPoseTracker::Awake() {
    // The eye cameras render by themselves only until InitializeCameras finds the session running
    // and switches them off.
    if (leftCamera) {
        leftCamera->SetEnabled(true);
        leftCamera->SetCullingMask(LeftEyeCullingMask(leftCamera->cullingMask()));
    }
    if (rightCamera) {
        rightCamera->SetEnabled(true);
        rightCamera->SetCullingMask(RightEyeCullingMask(rightCamera->cullingMask()));
    }
    if (centerCamera) centerCamera->SetEnabled(false);
}

void ZVHMDPoseTracker::Start() { StartCoroutine(InitializeCameras()); }

void ZVHMDPoseTracker::OnEnable() {
    const ZVEvent<>::Handler update(this, &ZVHMDPoseTracker::OnUpdate);
    // The event accepts duplicates, so removing first keeps a single registration if this runs
    // twice; removing an absent handler does nothing. Otherwise the rig would be updated twice per
    // raise.
    DIRoraveUpdater::OnUpdate -= update;
    DIRoraveUpdater::OnUpdate += update;
}

void ZVHMDPoseTracker::OnDisable() { DIRoraveUpdater::OnUpdate -= ZVEvent<>::Handler(this, &ZVHMDPoseTracker::OnUpdate); }

void ZVHMDPoseTracker::OnDestroy() {
    DIRoraveUpdater::OnUpdate -= ZVEvent<>::Handler(this, &ZVHMDPoseTracker::OnUpdate);
    // Waits for a mode change that is inside its locked block; one that takes the lock later sees
    // Alive false and leaves the component alone.
    std::lock_guard lock(m_Life->Lock);
    m_Life->Alive = false;
}

void ZVHMDPoseTracker::OnApplicationPause(bool paused) {
    ZVDebugger::Info("[ZVHMDPoseTracker] OnApplicationPause: {0}, headPose={1}, cachedWorldMatrix={2}", paused,
                     PoseText{ZVFrame::HeadPose()}, MatrixText{CachedWorldMatrix()});
    // The rig's position and heading go into the world matrix and the frame's pose becomes the
    // identity, so in Tracking6Dof the next move finds the rig at the same place.
    if (paused) CacheWorldMatrix();
}

// Ends after one setup. Until the session runs it checks again at each end of frame, because the
// device's geometry is wanted only then.
engine::Routine ZVHMDPoseTracker::InitializeCameras() {
    while (ZVFrame::SessionStatus() != SessionState::Running) co_await engine::EndOfFrame{};
    // From now on the renderer enables them each frame with its eye textures.
    if (leftCamera) leftCamera->SetEnabled(false);
    if (rightCamera) rightCamera->SetEnabled(false);
    try {
        bool ok = false;
        // The left camera's clip planes serve both eyes, with fixed defaults when there is no left
        // camera.
        const float znear = leftCamera ? leftCamera->nearClipPlane() : 0.3f;
        const float zfar = leftCamera ? leftCamera->farClipPlane() : 1000.0f;
        const EyeProjectMatrixData projections = ZVFrame::GetEyeProjectMatrix(ok, znear, zfar);
        // When the device gives no projections, the offsets and HeadRotFromCenter are left
        // untouched along with the cameras' matrices.
        if (ok) {
            ZVDebugger::Info("[ZVHMDPoseTracker] Left Camera Project Matrix : {0}", MatrixText{projections.LEyeMatrix});
            ZVDebugger::Info("[ZVHMDPoseTracker] RightCamera Project Matrix : {0}", MatrixText{projections.REyeMatrix});
            if (leftCamera) leftCamera->SetProjectionMatrix(projections.LEyeMatrix);
            if (rightCamera) rightCamera->SetProjectionMatrix(projections.REyeMatrix);
            if (centerCamera) centerCamera->SetProjectionMatrix(projections.LEyeMatrix);
            // The cameras report the eyes' own vertical field of view, as on the glasses; views
            // that place themselves by it would otherwise fall outside the picture.
            const float fov = VerticalFieldOfView(projections.LEyeMatrix);
            for (const engine::Ref<engine::Camera>& camera : {leftCamera, rightCamera, centerCamera})
                if (camera) camera->SetFieldOfView(fov);
            const EyePoseData eyes = ZVFrame::EyePoseFromHead();
            if (leftCamera) leftCamera->transform()->SetLocalPositionAndRotation(eyes.LEyePose.position, eyes.LEyePose.rotation);
            if (rightCamera)
                rightCamera->transform()->SetLocalPositionAndRotation(eyes.REyePose.position, eyes.REyePose.rotation);
            if (leftCamera && rightCamera) {
                const engine::Ref<engine::Transform> left = leftCamera->transform();
                const engine::Ref<engine::Transform> right = rightCamera->transform();
                // Local positions, so the middle is relative to the rig: eyes at x = -0.032 and x
                // = 0.030 put the centre at -0.001.
                const engine::Vector3 middle = (left->localPosition() + right->localPosition()) * 0.5f;
                const engine::Quaternion halfway =
                    engine::Quaternion::Lerp(left->localRotation(), right->localRotation(), 0.5f);
                if (centerCamera) centerCamera->transform()->SetLocalPositionAndRotation(middle, halfway);
                if (centerAnchor) centerAnchor->SetLocalPositionAndRotation(middle, halfway);
                const engine::Quaternion centre = centerAnchor ? centerAnchor->localRotation() : halfway;
                // The inverse of the centre's local rotation, with no offset. Given to the rig it
                // cancels the centre's tilt, so the centre looks straight along the world's
                // forward: a centre tilted 5 degrees one way needs a rig turned 5 degrees the
                // other way.
                HeadRotFromCenter = {engine::Vector3::zero,
                                     ConversionUtility::GetRotationFromTMatrix(
                                         ConversionUtility::GetTMatrix(engine::Vector3::zero, centre).Inverse())};
            }
        }
    } catch (const std::exception& error) {
        // The cameras keep their own projections and offsets.
        ZVDebugger::Warning(std::string("[ZVHMDPoseTracker] No eye geometry: ") + error.what());
    }
    ZVDebugger::Info("[ZVHMDPoseTracker] Initialized success.");
}

// ------------------------------------------------------------------ per frame

void ZVHMDPoseTracker::OnUpdate() {
    // Tracking events go out before the rig moves, so a world matrix changed by a listener on this
    // thread already counts for this frame.
    UpdatePoseState();
    MoveRig();
}

void ZVHMDPoseTracker::UpdatePoseState() {
    // During a mode change m_LastReason is not updated either, so a reason that still differs
    // afterwards is reported then.
    if (ZVFrame::SessionStatus() != SessionState::Running || m_ModeChangeLock.load()) return;
    const TrackingType type = m_TrackingType.load();
    if (type == TrackingType::Tracking0Dof || type == TrackingType::Tracking0DofStable) return;
    const dirudu::LostTrackingReason reason = ZVFrame::LostTrackingReason();
    if (reason == m_LastReason) return;
    // Only the step away from NONE counts as a loss: NONE to INITIALIZING raises it, INITIALIZING
    // to PRE_INITIALIZING raises nothing, and a return to NONE raises ready.
    if (reason != dirudu::LostTrackingReason::NONE && m_LastReason == dirudu::LostTrackingReason::NONE) {
        OnHMDLostTracking.Invoke();
        ZVSessionManager::OnHMDLostTracking.Invoke();
    } else if (reason == dirudu::LostTrackingReason::NONE) {
        OnHMDPoseReady.Invoke();
        ZVSessionManager::OnHMDPoseReady.Invoke();
    }
    // Stored after the handlers ran: if one throws, the same change is reported again on the next
    // update.
    m_LastReason = reason;
}

void ZVHMDPoseTracker::MoveRig() {
    engine::Pose pose = engine::Pose::identity;
    // Without a pose the rig stays where it was.
    if (!GetHeadPoseByTimeInEngineWorld(pose, ZVFrame::CurrentPoseTimeStamp())) return;
    const engine::Ref<engine::Transform> rig = transform();
    // RigPose reads the same space that is written here, local or world; the two must change
    // together, or recentring would start from the wrong pose.
    if (UseRelative) {
        rig->SetLocalRotation(pose.rotation);
        rig->SetLocalPosition(pose.position);
    } else {
        rig->SetRotation(pose.rotation);
        rig->SetPosition(pose.position);
    }
}

bool ZVHMDPoseTracker::GetHeadPoseByTimeInEngineWorld(engine::Pose& pose, std::uint64_t timeStamp) {
    const TrackingType type = m_TrackingType.load();
    if (type == TrackingType::Tracking0Dof) {
        // Needs no tracking at all: the time stamp and any registered provider are ignored.
        pose = HeadRotFromCenter;
    } else {
        if (m_externSlamProvider) {
            // A registered provider takes precedence over the frame's pose and the native
            // tracking.
            pose = m_externSlamProvider->GetHeadPoseAtTime(timeStamp);
        } else if (timeStamp == ZVFrame::CurrentPoseTimeStamp()) {
            // The frame's own pose: no second native query.
            pose = ZVFrame::HeadPose();
        } else if (!ZVFrame::GetHeadPoseByTime(pose, timeStamp)) {
            return false;
        }
        // Only the rotation is corrected for the centre's tilt; the position passes through.
        if (type == TrackingType::Tracking0DofStable) pose.rotation = HeadRotFromCenter.rotation * pose.rotation;
    }
    const engine::Matrix4x4 world = CachedWorldMatrix();
    // Skipped while the matrix is exactly the identity: the common case costs nothing.
    if (!world.IsIdentity()) pose = PoseOf(world * ConversionUtility::GetTMatrix(pose));
    return true;
}

// ------------------------------------------------------------------ world matrix

engine::Matrix4x4 ZVHMDPoseTracker::CachedWorldMatrix() const {
    // Returns a copy made under the lock, since a mode change may publish a new matrix from its
    // queued action.
    std::lock_guard lock(m_WorldLock);
    return cachedWorldMatrix;
}

float ZVHMDPoseTracker::GetCachedWorldPitch() const {
    std::lock_guard lock(m_WorldLock);
    return cachedWorldPitch;
}

void ZVHMDPoseTracker::PublishWorld(const engine::Matrix4x4& matrix, float pitch) {
    // Both values change under one lock, but their getters lock separately, so two calls in a row
    // may see different publications.
    std::lock_guard lock(m_WorldLock);
    cachedWorldMatrix = matrix;
    cachedWorldPitch = pitch;
}

engine::Matrix4x4 ZVHMDPoseTracker::GetWorldOffsetMatrixFromNative() const {
    const engine::Matrix4x4 world = CachedWorldMatrix();
    if (UseRelative) {
        // A relative rig writes local poses, so the parent's position and rotation must come first
        // to reach the engine's world; the parent's scale is not applied.
        if (engine::Ref<engine::Transform> parent = transform()->parent())
            return ConversionUtility::GetTMatrix(parent->position(), parent->rotation()) * world;
    }
    return world;
}

engine::Pose ZVHMDPoseTracker::RigPose() const {
    const engine::Ref<engine::Transform> rig = transform();
    return UseRelative ? engine::Pose(rig->localPosition(), rig->localRotation())
                       : engine::Pose(rig->position(), rig->rotation());
}

engine::Pose ZVHMDPoseTracker::GetCachPose() const {
    engine::Pose pose = RigPose();
    // Outside Tracking6Dof the old matrix supplies the position, so a head offset in the rig does
    // not build up: with the matrix at height 1.0 and the rig at 1.1, repeated caching stays at
    // 1.0.
    if (m_TrackingType.load() != TrackingType::Tracking6Dof)
        pose.position = ConversionUtility::GetPositionFromTMatrix(CachedWorldMatrix());
    return pose;
}

void ZVHMDPoseTracker::CacheWorldMatrix() {
    CacheWorldMatrix(GetCachPose());
    // The head pose is now part of the matrix and must not be applied again: in Tracking6Dof, a
    // head at z = 2 over an identity matrix would otherwise send the rig to z = 4.
    ZVFrame::ResetHeadPose();
}

void ZVHMDPoseTracker::CacheWorldMatrix(const engine::Pose& pose) {
    ZVDebugger::Info("[ZVHMDPoseTracker] CacheWorldMatrix : UseRelative={0}, trackType={1}, pos={2}", UseRelative,
                     ToString(m_TrackingType.load()), PoseText{pose, 2});
    const engine::Quaternion rotation = Heading(pose.Forward());
    const engine::Matrix4x4 matrix = ConversionUtility::GetTMatrix(pose.position, rotation);
    // Only the heading was kept, so the cached pitch is zero.
    PublishWorld(matrix, 0.0f);
    ZVDebugger::Info("CacheWorldMatrix Adjust : pos={0}, {1}, cachedWorldMatrix={2}", Vector3Text{pose.position, 2},
                     QuaternionText{rotation, 2}, MatrixText{matrix});
    // Raised after publishing and with the world lock released, so a listener can read the new
    // matrix.
    RaiseWorldPoseReset();
}

// Recentres so that the present head position becomes the origin and the present heading becomes
// forward. Without resetPitch the head's own pitch and roll stay visible in the rig; with it the
// present pitch also counts as level.
void ZVHMDPoseTracker::ResetWorldMatrix(bool resetPitch) {
    const engine::Pose cur = RigPose();
    // Undoes the old matrix to recover the tracking's own pose, so that repeated resets do not
    // stack.
    const engine::Pose src = PoseOf(CachedWorldMatrix().Inverse() * ConversionUtility::GetTMatrix(cur));
    engine::Quaternion rotation;
    if (resetPitch) {
        const engine::Vector3 f = src.Forward();
        const engine::Vector3 r = engine::Vector3::Cross(f, engine::Vector3::up);
        // Two cross products give an up at right angles to forward and free of roll: a forward of
        // (0, -0.6, 0.8) yields (0, 0.64, 0.48).
        const engine::Vector3 u = engine::Vector3::Cross(r, f);
        rotation = engine::Quaternion::LookRotation(f, u);
        engine::Debug::Log(StringUtility::Format("ResetWorldMatrix: forward={0}, right={1}, up={2}", Vector3Text{f},
                                                 Vector3Text{r}, Vector3Text{u}));
    } else {
        rotation = Heading(src.Forward());
    }
    // The inverse maps the source position to zero: a head at (1, 1.5, 2) lands on (0, 0, 0),
    // height included.
    const engine::Matrix4x4 world = ConversionUtility::GetTMatrix(src.position, rotation).Inverse();
    // The matrix holds the inverse rotation, so the sign flips: an x angle of 10 is published as
    // -10.
    const float pitch = -rotation.EulerAngles().x;
    PublishWorld(world, pitch);
    // Applied at once, so the rig is already in its new place when the reset event goes out.
    MoveRig();
    const engine::Pose correct = PoseOf(world);
    const engine::Vector3 curEuler = cur.rotation.EulerAngles();
    const engine::Vector3 srcEuler = src.rotation.EulerAngles();
    const engine::Vector3 correctEuler = correct.rotation.EulerAngles();
    ZVDebugger::Info(
        "[ZVHMDPoseTracker] ResetWorldMatrix : resetPitch={0}, curPos={1},{2} srcPose={3},{4}, cachedWorldPitch={5}, "
        "correctPos={6},{7}",
        {resetPitch, Vector3Text{cur.position}, Vector3Text{curEuler}, Vector3Text{src.position}, Vector3Text{srcEuler},
         pitch, Vector3Text{correct.position}, Vector3Text{correctEuler}});
    RaiseWorldPoseReset();
}

// ------------------------------------------------------------------ tracking types

TrackingType ZVHMDPoseTracker::AdaptTrackingType(TrackingType type) {
    using F = ZVSupportedFeature;
    // Falls back from 6DOF to 3DOF to 0DOF by what the device supports. Tracking0DofStable needs
    // 3DOF because it still takes its rotation from a head pose.
    switch (type) {
        case TrackingType::Tracking6Dof:
            if (Supported(F::ZV_FEATURE_TRACKING_6DOF)) return TrackingType::Tracking6Dof;
            return Supported(F::ZV_FEATURE_TRACKING_3DOF) ? TrackingType::Tracking3Dof : TrackingType::Tracking0Dof;
        case TrackingType::Tracking3Dof:
            return Supported(F::ZV_FEATURE_TRACKING_3DOF) ? TrackingType::Tracking3Dof : TrackingType::Tracking0Dof;
        case TrackingType::Tracking0DofStable:
            return Supported(F::ZV_FEATURE_TRACKING_3DOF) ? TrackingType::Tracking0DofStable : TrackingType::Tracking0Dof;
        case TrackingType::Tracking0Dof: return TrackingType::Tracking0Dof;
    }
    return type;
}

void ZVHMDPoseTracker::AutoAdaptTrackingType() {
    if (!TrackingModeAutoAdapt) return;
    const TrackingType current = m_TrackingType.load();
    const TrackingType adapted = AdaptTrackingType(current);
    if (adapted == current) return;
    ZVDebugger::Warning("[ZVHMDPoseTracker] AutoAdaptTrackingType : {0} => {1}", ToString(current), ToString(adapted));
    // Changes the stored type only: no native switch, no mode event and no new world matrix.
    m_TrackingType.store(adapted);
}

bool ZVHMDPoseTracker::ChangeTo6Dof(OnTrackingModeChanged callback, bool autoAdapt) {
    // Adapting may pick a lower mode: with only 3DOF supported the target is Tracking3Dof, and if
    // that is already current the change is refused. Without adapting, the device's features are
    // not checked here.
    return ChangeMode(autoAdapt ? AdaptTrackingType(TrackingType::Tracking6Dof) : TrackingType::Tracking6Dof,
                      std::move(callback));
}

bool ZVHMDPoseTracker::ChangeTo3Dof(OnTrackingModeChanged callback, bool autoAdapt) {
    return ChangeMode(autoAdapt ? AdaptTrackingType(TrackingType::Tracking3Dof) : TrackingType::Tracking3Dof,
                      std::move(callback));
}

bool ZVHMDPoseTracker::ChangeTo0DofStable(OnTrackingModeChanged callback, bool autoAdapt) {
    return ChangeMode(autoAdapt ? AdaptTrackingType(TrackingType::Tracking0DofStable) : TrackingType::Tracking0DofStable,
                      std::move(callback));
}

bool ZVHMDPoseTracker::ChangeTo0Dof(OnTrackingModeChanged callback, bool) {
    return ChangeMode(TrackingType::Tracking0Dof, std::move(callback));
}

// True means that the switch was queued, not that it worked; the outcome reaches the caller
// through the callback.
bool ZVHMDPoseTracker::ChangeMode(TrackingType type, OnTrackingModeChanged callback) {
    // Taken before the switch, while the rig and the tracking type still belong to the old mode,
    // so that the view can be put back there afterwards.
    const engine::Pose cachePose = GetCachPose();
    ZVDebugger::Info(std::string("[ZVHMDPoseTracker] Begin ChangeMode to:") + ToString(type));
    const TrackingType current = m_TrackingType.load();
    if (type == current || m_ModeChangeLock.load()) {
        // A refusal calls the callback at once, before this method returns, with the mode
        // unchanged.
        if (callback) callback({false, current});
        ZVDebugger::Warning("[ZVHMDPoseTracker] Change tracking mode faild...");
        return false;
    }
    // Sent before the switch is tried, so listeners also hear of changes that then fail.
    OnChangeTrackingMode.Invoke(current, type);
    ZVSessionManager::OnChangeTrackingMode.Invoke(current, type);
    m_ModeChangeLock.store(true);
    std::shared_ptr<ISessionTracking> tracking = ZVSessionManager::Instance().TrackingSubSystem();
    // The action holds its own share of the life record, whose lock therefore outlives the
    // component.
    AsyncTaskExecuter::Instance().RunAction([this, life = m_Life, tracking, type, current, cachePose, callback] {
        const bool ok = tracking && tracking->SwitchTrackingMode(ToTrackingMode(type));
        TrackingModeChangedResult result{ok, ok ? type : current};
        {
            // The component may be gone: then only the caller hears of it.
            std::lock_guard lock(life->Lock);
            if (life->Alive) {
                if (ok) m_TrackingType.store(type);
                // Read again under the lock, so the caller gets the type that is really in force,
                // even if it was changed during a failed switch.
                result.trackingType = m_TrackingType.load();
                // This overload leaves ZVFrame's pose alone, which is main-thread state.
                if (ok) CacheWorldMatrix(cachePose);
            }
        }
        // Called with the life lock released, so it may destroy the component. The mode-change
        // flag is still set, so a further change asked for in here is refused if the component
        // lives.
        if (callback) callback(result);
        {
            std::lock_guard lock(life->Lock);
            // Checked again because the component may have gone during the callback.
            if (life->Alive) m_ModeChangeLock.store(false);
        }
        ZVDebugger::Info(std::string("[ZVHMDPoseTracker] End ChangeMode, result:") + (ok ? "True" : "False"));
    });
    return true;
}

void ZVHMDPoseTracker::RegisterSlamProvider(std::shared_ptr<IExternSlamProvider> provider) {
    ZVDebugger::Info("[ZVHMDPoseTracker] RegisterSlamProvider");
    // Passing null returns to the frame's and the native poses.
    m_externSlamProvider = std::move(provider);
}

}  // namespace dirudu
