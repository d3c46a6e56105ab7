// Version, activity, tracking, head tracking and tracking poses.
#include <vector>

#include "zvapi/NativePose.h"
#include "zvapi/api/ApiEntry.h"

using zvsim::detail::DeviceState;
using zvsim::detail::HeadTrackingObject;
using zvsim::detail::OnOwnedObject;
using zvsim::detail::TrackingPoseObject;
using zvsim::detail::ModuleState;
using zvsim::detail::TrackingObject;

namespace {

// Depends on the mode constants being contiguous, with 6DOF the lowest and 0DOF_STAB the highest.
// A mode added outside those two ends would be refused until the bounds are changed.
bool ValidMode(int32_t mode) { return mode >= ZV_TRACKING_MODE_6DOF && mode <= ZV_TRACKING_MODE_0DOF_STAB; }

// Expects a mode that ValidMode has accepted, since any value other than 6DOF and 3DOF falls
// through to true. Without a profile nothing counts as supported, not even the head-locked modes.
bool ModeSupported(const DeviceState& s, int32_t mode) {
    if (!s.profile) return false;
    if (mode == ZV_TRACKING_MODE_6DOF) return s.profile->Supports(ZV_FEATURE_TRACKING_6DOF);
    if (mode == ZV_TRACKING_MODE_3DOF) return s.profile->Supports(ZV_FEATURE_TRACKING_3DOF);
    return true;  // head-locked modes need no tracking
}

// Recorded motion takes precedence over the live pose. The time matters only when keyframes exist;
// otherwise each time gives the same livePose.
engine::Pose RawHead(const DeviceState& s, uint64_t time) {
    return s.motion.hasKeyframes() ? s.motion.Sample(time) : s.livePose;
}

// The pose and lost-tracking reason an acquire at time reports.
void SampleHead(const DeviceState& s, const TrackingObject& tracking, uint64_t time, ZVMat4f& matrix, int& reason) {
    // Stays in place unless one of the two cases below applies. Lost tracking is tested first, so
    // its reason wins when it overlaps a mode switch.
    reason = ZV_LOST_TRACKING_REASON_NONE;
    uint64_t sampleTime = time;
    if (const zvsim::HeadMotion::Lost* lost = s.motion.LostAt(time)) {
        // Lost tracking holds the pose it had when it was lost.
        reason = lost->reason;
        // Sampling at the start of the lost interval gives one fixed keyframe pose for its whole
        // length: lost from 2000, a request for 2600 still samples 2000.
        sampleTime = lost->from;
    } else if (time >= tracking.switchFrom && time < tracking.switchUntil) {
        // Only the reason changes here; the pose is still sampled at the requested time and
        // follows the new mode.
        reason = ZV_LOST_TRACKING_REASON_INITIALIZING;
    }
    const engine::Pose raw = RawHead(s, sampleTime);
    // Expresses the head relative to the origin. The inverse must stand on the left of both the
    // offset and the rotation: with the origin at yaw 30 and the head at yaw 50, the result is yaw
    // 20. A head exactly at the origin gives zero position and identity rotation.
    const engine::Quaternion back = engine::Quaternion::Inverse(tracking.origin.rotation);
    engine::Pose pose(back * (raw.position - tracking.origin.position), back * raw.rotation);
    // Position is dropped only after the origin was applied, and the stored origin is left alone,
    // so a later switch to 6DOF still measures from it.
    if (tracking.mode == ZV_TRACKING_MODE_3DOF) pose.position = engine::Vector3::zero;
    if (tracking.mode == ZV_TRACKING_MODE_0DOF || tracking.mode == ZV_TRACKING_MODE_0DOF_STAB)
        pose = engine::Pose::identity;
    // Conversion comes last, so all the steps above work on engine types. The reason set earlier
    // is kept even where the pose was replaced by identity.
    matrix = zvsim::ToNativeMatrix(pose);
}

}  // namespace

extern "C" {

ZVResult ZVGetVersion(ZVVersion* version) {
    // Zero stands in for the handle, as no tracking is involved in this call.
    ZV_ENTER(0);
    if (!version) return ZV_INVALID_ARGUMENT;
    *version = {1, 0, 0};
    return ZV_SUCCESS;
}

ZVResult ZVSDKInitSetAndroidActivity(void* activity) {
    ZV_ENTER(0);
    if (!activity) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    // Only the pointer is stored, and a second call replaces the first.
    sim.state().activity = activity;
    return ZV_SUCCESS;
}

ZVResult ZVTrackingCreate(uint64_t* tracking_handle) {
    ZV_ENTER(0);
    if (!tracking_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // Checked before anything is added, so a disconnected device leaves the table and the caller's
    // handle untouched.
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    TrackingObject tracking;
    // Picks the richest mode the profile supports: one with 3DOF but not 6DOF fails the first test
    // and gets 3DOF. 0DOF is the fallback and is not itself tested, so a missing profile ends
    // there too.
    tracking.mode = ModeSupported(s, ZV_TRACKING_MODE_6DOF)   ? ZV_TRACKING_MODE_6DOF
                    : ModeSupported(s, ZV_TRACKING_MODE_3DOF) ? ZV_TRACKING_MODE_3DOF
                                                              : ZV_TRACKING_MODE_0DOF;
    *tracking_handle = s.trackings.Add(tracking);
    return ZV_SUCCESS;
}

ZVResult ZVTrackingInitSetTrackingMode(uint64_t tracking_handle, int32_t mode) {
    ZV_ENTER(tracking_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    TrackingObject* tracking = s.trackings.Find(tracking_handle);
    // Bad arguments are reported before missing support, and ModeSupported relies on this range
    // check having passed.
    if (!tracking || !ValidMode(mode)) return ZV_INVALID_ARGUMENT;
    if (!ModeSupported(s, mode)) return ZV_UNSUPPORTED;
    // A running tracking switches with ZVTrackingSetTrackingMode.
    if (tracking->state == ModuleState::Running) return ZV_FAILURE;
    tracking->mode = mode;
    return ZV_SUCCESS;
}

ZVResult ZVTrackingStart(uint64_t tracking_handle) {
    ZV_ENTER(tracking_handle);
    // The member pointer tells the shared helper which table holds the handle, so the start rules
    // are kept in StartModule and not repeated here.
    return zvsim::detail::StartModule(sim, &DeviceState::trackings, tracking_handle);
}

ZVResult ZVTrackingSetTrackingMode(uint64_t tracking_handle, int32_t mode) {
    ZV_ENTER(tracking_handle);
    // Read before waiting for the lock, so the switch window counts from the call and not from
    // when the lock became free.
    const uint64_t now = sim.Now();
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    TrackingObject* tracking = s.trackings.Find(tracking_handle);
    if (!tracking || !ValidMode(mode)) return ZV_INVALID_ARGUMENT;
    if (!ModeSupported(s, mode)) return ZV_UNSUPPORTED;
    // Asking for the current mode must not open a new window, or repeated calls would keep the
    // reason at INITIALIZING.
    if (tracking->mode == mode) return ZV_SUCCESS;
    tracking->mode = mode;
    if (tracking->state == ModuleState::Running) {
        tracking->switchFrom = now;
        // The window is half-open: with now 1000 and modeSwitchNanos 300, poses for 1000 to 1299
        // report INITIALIZING and 1300 does not. Another switch replaces the window. A tracking
        // that isn't running changes mode without one.
        tracking->switchUntil = now + s.modeSwitchNanos;
    }
    return ZV_SUCCESS;
}

ZVResult ZVTrackingPause(uint64_t tracking_handle) {
    ZV_ENTER(tracking_handle);
    auto lock = sim.Lock();
    TrackingObject* tracking = sim.state().trackings.Find(tracking_handle);
    if (!tracking) return ZV_INVALID_ARGUMENT;
    // Only a tracking that was never started is refused, so pausing twice succeeds. The glasses
    // aren't checked, which lets a caller pause after they were unplugged.
    if (tracking->state == ModuleState::Created) return ZV_TRACKING_NOT_RUNNING;
    tracking->state = ModuleState::Paused;
    return ZV_SUCCESS;
}

ZVResult ZVTrackingResume(uint64_t tracking_handle) {
    ZV_ENTER(tracking_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    TrackingObject* tracking = s.trackings.Find(tracking_handle);
    if (!tracking) return ZV_INVALID_ARGUMENT;
    // The first start has to go through ZVTrackingStart. This is tested before the glasses, so a
    // never-started tracking reports not running even when unplugged.
    if (tracking->state == ModuleState::Created) return ZV_TRACKING_NOT_RUNNING;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    tracking->state = ModuleState::Running;
    return ZV_SUCCESS;
}

ZVResult ZVTrackingRecenter(uint64_t tracking_handle) {
    ZV_ENTER(tracking_handle);
    const uint64_t now = sim.Now();
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    TrackingObject* tracking = s.trackings.Find(tracking_handle);
    if (!tracking) return ZV_INVALID_ARGUMENT;
    if (tracking->state != ModuleState::Running) return ZV_TRACKING_NOT_RUNNING;
    // The heading (yaw) and the position become the origin; pitch and roll stay.
    const engine::Pose raw = RawHead(s, now);
    // Taken from the raw pose, not from one already relative to the old origin, so repeated
    // recentering doesn't accumulate. With the head at yaw 30 and pitch 10, the origin gets yaw 30
    // and the next sample of that pose shows yaw 0, pitch 10 and zero position.
    const float yaw = raw.rotation.EulerAngles().y;
    tracking->origin = engine::Pose(raw.position, engine::Quaternion::Euler(0, yaw, 0));
    return ZV_SUCCESS;
}

ZVResult ZVTrackingDestroy(uint64_t tracking_handle) {
    ZV_ENTER(tracking_handle);
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // Removal comes first, so an unknown handle fails before any owned object is touched.
    if (!s.trackings.Remove(tracking_handle)) return ZV_INVALID_ARGUMENT;
    // Its head tracking and poses go with it.
    zvsim::detail::RemoveOwnedBy(s.headTrackings, &HeadTrackingObject::tracking, tracking_handle);
    // Still under the same lock, so no other caller holding it can see a pose whose tracking is
    // gone.
    zvsim::detail::RemoveOwnedBy(s.trackingPoses, &TrackingPoseObject::tracking, tracking_handle);
    return ZV_SUCCESS;
}

ZVResult ZVTrackingGetHMDTimeNanos(uint64_t tracking_handle, uint64_t* time_nanos) {
    ZV_ENTER(tracking_handle);
    if (!time_nanos) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    // The handle only has to exist; a created or paused tracking can read the clock too.
    if (!sim.state().trackings.Find(tracking_handle)) return ZV_INVALID_ARGUMENT;
    *time_nanos = sim.Now();
    return ZV_SUCCESS;
}

ZVResult ZVHeadTrackingCreate(uint64_t tracking_handle, uint64_t* head_tracking_handle) {
    ZV_ENTER(tracking_handle);
    if (!head_tracking_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    // The running state isn't required, so head tracking can be created before the tracking
    // starts.
    if (!s.trackings.Find(tracking_handle)) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *head_tracking_handle = s.headTrackings.Add({tracking_handle});
    return ZV_SUCCESS;
}

ZVResult ZVHeadTrackingDestroy(uint64_t tracking_handle, uint64_t head_tracking_handle) {
    ZV_ENTER(tracking_handle);
    // The lambda leaves the object unnamed because Remove ends its life. Poses already acquired
    // name the tracking as owner, not the head, so this doesn't remove them.
    return OnOwnedObject(sim, &DeviceState::headTrackings, head_tracking_handle, &HeadTrackingObject::tracking,
                         tracking_handle,
                         [&](HeadTrackingObject&, DeviceState& s) { s.headTrackings.Remove(head_tracking_handle); });
}

ZVResult ZVHeadTrackingAcquireTrackingPose(uint64_t tracking_handle, uint64_t head_tracking_handle,
                                           uint64_t time_nanos, uint64_t* tracking_pose_handle) {
    ZV_ENTER(tracking_handle);
    if (!tracking_pose_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    const TrackingObject* tracking = s.trackings.Find(tracking_handle);
    const auto* head = s.headTrackings.Find(head_tracking_handle);
    // A head that belongs to another tracking is treated just like an unknown handle.
    if (!tracking || !head || head->tracking != tracking_handle) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    if (tracking->state != ModuleState::Running) return ZV_TRACKING_NOT_RUNNING;
    zvsim::detail::TrackingPoseObject pose;
    pose.tracking = tracking_handle;
    // Matrix and reason are fixed at this moment, so a later recenter or mode switch doesn't alter
    // a pose already acquired. Each acquire adds an entry that stays until ZVTrackingPoseDestroy
    // or the destruction of its tracking.
    SampleHead(s, *tracking, time_nanos, pose.matrix, pose.reason);
    *tracking_pose_handle = s.trackingPoses.Add(pose);
    // Reached only on success, and given the requested time, not the current one.
    sim.poseLatency().Reported(time_nanos);
    return ZV_SUCCESS;
}

ZVResult ZVHeadTrackingGetRecommendPredictTime(uint64_t tracking_handle, uint64_t head_tracking_handle,
                                               uint64_t* predict_time_nanos) {
    ZV_ENTER(tracking_handle);
    if (!predict_time_nanos) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    const auto* head = s.headTrackings.Find(head_tracking_handle);
    // The value returned below is a duration of one frame, not a timestamp. With an HMD time of
    // 5000000000 and a period of 16000000, the caller would ask for a pose at 5016000000.
    if (!s.trackings.Find(tracking_handle) || !head || head->tracking != tracking_handle) return ZV_INVALID_ARGUMENT;
    *predict_time_nanos = sim.FramePeriod();
    return ZV_SUCCESS;
}

ZVResult ZVTrackingPoseGetPose(uint64_t tracking_handle, uint64_t tracking_pose_handle, ZVMat4f* pose) {
    ZV_ENTER(tracking_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    // Copies out the stored matrix without sampling again, so repeated reads of one handle agree.
    return OnOwnedObject(sim, &DeviceState::trackingPoses, tracking_pose_handle, &TrackingPoseObject::tracking,
                         tracking_handle, [&](TrackingPoseObject& object) { *pose = object.matrix; });
}

ZVResult ZVTrackingPoseGetTrackingReason(uint64_t tracking_handle, uint64_t tracking_pose_handle, int32_t* reason) {
    ZV_ENTER(tracking_handle);
    if (!reason) return ZV_INVALID_ARGUMENT;
    return OnOwnedObject(sim, &DeviceState::trackingPoses, tracking_pose_handle, &TrackingPoseObject::tracking,
                         tracking_handle, [&](TrackingPoseObject& object) { *reason = object.reason; });
}

ZVResult ZVTrackingPoseDestroy(uint64_t tracking_handle, uint64_t tracking_pose_handle) {
    ZV_ENTER(tracking_handle);
    // This lambda takes the device state as well, because erasing needs the table and not just the
    // object.
    return OnOwnedObject(sim, &DeviceState::trackingPoses, tracking_pose_handle, &TrackingPoseObject::tracking,
                         tracking_handle,
                         [&](TrackingPoseObject&, DeviceState& s) { s.trackingPoses.Remove(tracking_pose_handle); });
}

}  // extern "C"
