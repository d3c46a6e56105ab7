/*
 * Answers static queries about the current glasses frame by passing them to the session manager,
 * the tracking or the device, and keeps the few values that belong to the frame itself.
 * OnPreUpdate fetches a pose through GetFramePresentHeadPose and, once tracking is past its
 * initialising reasons, stores it with its time stamp; HeadPose and CurrentPoseTimeStamp then
 * serve that pair without a new query. Session state and lost-tracking reason live in the session
 * manager, not here. The stored values have no lock, so they belong to the main thread.
 */
#include "sdk/core/ZVFrame.h"

#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/sensors/SampleLogThrottle.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/core/session/NativeInterface.h"

namespace dirudu {

namespace {

// The frame's own state, written and read on the main thread.
struct FrameState {
    engine::Pose HeadPose = engine::Pose::identity;
    bool IsHeadPoseReady = false;
    // Zeros until read while the session runs.
    EyePoseData EyePosFromHead{{{0, 0, 0}, {0, 0, 0, 0}}, {{0, 0, 0}, {0, 0, 0, 0}}, {{0, 0, 0}, {0, 0, 0, 0}}};
    std::uint64_t CurrentPoseTimeStamp = 0;
    // The initialising line: as its reason begins, then at most once a second on the glasses'
    // clock with the frames it stands for.
    std::optional<dirudu::LostTrackingReason> LoggedReason;
    SampleLogThrottle InitializingLog;
};

// Built on the first call, so code that runs during static initialisation elsewhere cannot meet an
// unconstructed frame.
FrameState& State() {
    static FrameState state;
    return state;
}

// Looks the subsystem up on each call and throws instead of handing back null, so the geometry
// forwards below need no check of their own.
ZVDeviceSubsystem& Device() {
    std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device) throw ZVGlassesNotAvailbleError("Device is not available.");
    return *device;
}

bool Running() { return ZVSessionManager::Instance().sessionState() == SessionState::Running; }

}  // namespace

SessionState ZVFrame::SessionStatus() { return ZVSessionManager::Instance().sessionState(); }

LostTrackingReason ZVFrame::LostTrackingReason() { return ZVSessionManager::Instance().lostTrackingReason(); }

void ZVFrame::SetSessionStatus(SessionState state) { ZVSessionManager::Instance().SetSessionState(state); }

void ZVFrame::SetLostTrackingReason(dirudu::LostTrackingReason reason) {
    ZVSessionManager::Instance().SetLostTrackingReason(reason);
}

ISessionRenderer* ZVFrame::ZVRenderer() { return ZVSessionManager::Instance().ZVRenderer(); }

const engine::Pose& ZVFrame::HeadPose() { return State().HeadPose; }

std::uint64_t ZVFrame::CurrentPoseTimeStamp() { return State().CurrentPoseTimeStamp; }

bool ZVFrame::isHeadPoseReady() { return State().IsHeadPoseReady; }

void ZVFrame::SetHeadPoseReady(bool ready) { State().IsHeadPoseReady = ready; }

// ------------------------------------------------------------------ head poses

bool ZVFrame::GetHeadPoseRecommend(engine::Pose& pose) {
    if (!Running()) return false;
    std::shared_ptr<NativeInterface> native = ZVSessionManager::Instance().NativeAPI();
    return native && native->NativeHeadTracking.GetHeadPoseRecommend(pose);
}

bool ZVFrame::GetHeadPoseByTime(engine::Pose& pose, std::uint64_t timestamp) {
    if (!Running()) return false;
    const std::shared_ptr<ISessionTracking>& tracking = ZVSessionManager::Instance().TrackingSubSystem();
    return tracking && tracking->GetHeadPose(pose, timestamp);
}

bool ZVFrame::GetFramePresentHeadPose(engine::Pose& pose, dirudu::LostTrackingReason& lostReason,
                                      std::uint64_t& timestamp) {
    ZVSessionManager& session = ZVSessionManager::Instance();
    if (session.sessionState() != SessionState::Running) return false;
    // A missing renderer does not stop the fetch; one that exists but is not running does.
    if (ISessionRenderer* renderer = session.ZVRenderer(); renderer && !renderer->IsRunning()) return false;
    const std::shared_ptr<ISessionTracking>& tracking = session.TrackingSubSystem();
    const bool ok = tracking && tracking->GetFramePresentHeadPose(pose, lostReason, timestamp);
    // Written only past the early returns above; after those the flag keeps its earlier value.
    State().IsHeadPoseReady = ok;
    return ok;
}

void ZVFrame::OnPreUpdate(dirudu::LostTrackingReason& lostTrackReason) {
    engine::Pose pose = engine::Pose::identity;
    dirudu::LostTrackingReason reason = dirudu::LostTrackingReason::NONE;
    std::uint64_t timestamp = 0;
    // A failed fetch leaves the caller's reason, the last pose and its time stamp as they were.
    if (!GetFramePresentHeadPose(pose, reason, timestamp)) return;
    lostTrackReason = reason;
    FrameState& state = State();
    if (reason == dirudu::LostTrackingReason::PRE_INITIALIZING || reason == dirudu::LostTrackingReason::INITIALIZING) {
        // An empty LoggedReason differs from every reason, so the first initialising frame starts
        // a fresh throttle, and so does a step from PRE_INITIALIZING to INITIALIZING.
        if (state.LoggedReason != reason) {
            state.LoggedReason = reason;
            state.InitializingLog = SampleLogThrottle();
        }
        const std::optional<std::uint64_t> frames = state.InitializingLog.Pass(timestamp);
        if (!frames) return;
        std::string line =
            "[ZVFrame] OnPreUpdate: LostTrackReason={0}, pose={1}, timeStamp={2}, lastHeadPose={3}, lastTimeStamp={4}";
        if (*frames > 1) line += " (repeated " + std::to_string(*frames) + " times)";
        ZVDebugger::Info(line, {ToString(reason), PoseText{pose}, timestamp, PoseText{state.HeadPose},
                                state.CurrentPoseTimeStamp});
        return;
    }
    // Reached for every reason except the two initialising ones, so a pose that comes with another
    // lost-tracking reason is still accepted. Clearing LoggedReason makes a later initialising
    // spell log from its start.
    state.LoggedReason.reset();
    // Pose and time stamp change together: the pose tracker compares the stamp to decide whether
    // HeadPose answers its request.
    state.HeadPose = pose;
    state.CurrentPoseTimeStamp = timestamp;
}

// The ready flag, the eye poses and the log throttle are kept; Reset replaces those too.
void ZVFrame::ResetHeadPose() {
    State().CurrentPoseTimeStamp = 0;
    State().HeadPose = engine::Pose::identity;
}

void ZVFrame::Reset() { State() = FrameState(); }

// ------------------------------------------------------------------ geometry

engine::Pose ZVFrame::CenterEyePose() {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker || !tracker->leftCamera || !tracker->rightCamera) return engine::Pose::identity;
    const engine::Ref<engine::Transform> left = tracker->leftCamera->transform();
    const engine::Ref<engine::Transform> right = tracker->rightCamera->transform();
    // Halfway in position and rotation: eyes at x = -0.03 and x = 0.05 give x = 0.01.
    return {(left->position() + right->position()) * 0.5f,
            engine::Quaternion::Lerp(left->rotation(), right->rotation(), 0.5f)};
}

const EyePoseData& ZVFrame::EyePoseFromHead() {
    FrameState& state = State();
    // Outside a running session the device is not asked, so this returns the values of the last
    // refresh and does not throw for a missing device.
    if (Running()) {
        ZVDeviceSubsystem& device = Device();
        state.EyePosFromHead = {device.GetDevicePoseFromHead(NativeDevice::LEFT_DISPLAY),
                                device.GetDevicePoseFromHead(NativeDevice::RIGHT_DISPLAY),
                                device.GetDevicePoseFromHead(NativeDevice::RGB_CAMERA)};
    }
    // A reference to the shared state, which a later call overwrites; a caller that needs a fixed
    // value must copy it.
    return state.EyePosFromHead;
}

engine::Pose ZVFrame::GetDevicePoseFromHead(NativeDevice device) { return Device().GetDevicePoseFromHead(device); }

EyeProjectMatrixData ZVFrame::GetEyeProjectMatrix(bool& result, float znear, float zfar) {
    return Device().GetEyeProjectMatrix(result, znear, zfar);
}

NativeMat3f ZVFrame::GetDeviceIntrinsicMatrix(NativeDevice device) { return Device().GetDeviceIntrinsicMatrix(device); }

ZVDistortionParams ZVFrame::GetDeviceDistortion(NativeDevice device) { return Device().GetDeviceDistortion(device); }

NativeResolution ZVFrame::GetDeviceResolution(NativeDevice device) { return Device().GetDeviceResolution(device); }

void ZVFrame::GetEyeFov(NativeDevice eye, NativeFov4f& fov) { Device().GetEyeFov(eye, fov); }

engine::Matrix4x4 ZVFrame::GetWorldMatrixFromEngineToNative() {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    return tracker ? tracker->GetWorldOffsetMatrixFromNative() : engine::Matrix4x4::identity;
}

}  // namespace dirudu
