// The hand-tracking module and its snapshots over the simulated glasses' scripted hands.
#include "zvapi/SimHandTracking.h"
#include "zvapi/api/ApiEntry.h"

using zvsim::detail::DeviceState;

namespace {

// A plain copy of the values the module needs, so no reference into the simulator's state outlives
// the lock that guarded it.
struct Glasses {
    bool attached = false;
    bool tracksHands = false;
    engine::Pose head = engine::Pose::identity;
};

// What the module needs of the rest of the glasses, read under the simulator's lock.
Glasses GlassesNow(zvsim::Simulator& sim, std::uint64_t time) {
    // The lock ends with this function. The entry points below therefore call into the
    // hand-tracking module without holding it from here, and they work on values as they stood at
    // this moment.
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    Glasses glasses;
    glasses.attached = !zvsim::detail::Unplugged(s);
    // With no profile there is no model to ask, so the answer is false and the null pointer is
    // never followed.
    glasses.tracksHands = s.profile && s.profile->Supports(ZV_FEATURE_HANDTRACKING);
    // The head as the script moves it (the recentre of a tracking module aside).
    glasses.head = s.motion.hasKeyframes() ? s.motion.Sample(time) : s.livePose;
    return glasses;
}

}  // namespace

extern "C" {

// Creation hands over only whether glasses are attached. Whether the model can track hands goes to
// the module later, in the start call. The entry macro gets 0 because there is no handle yet.
ZVResult ZVHandTrackingCreate(uint64_t* hand_tracking_handle) {
    ZV_ENTER(0);
    return sim.handTracking().Create(GlassesNow(sim, sim.Now()).attached, hand_tracking_handle);
}

ZVResult ZVHandTrackingStart(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    // One snapshot supplies both flags, so they describe the same glasses. Two separate reads
    // could straddle an unplug or a change of model.
    const Glasses glasses = GlassesNow(sim, sim.Now());
    return sim.handTracking().Start(hand_tracking_handle, glasses.attached, glasses.tracksHands);
}

// Pausing passes nothing about the glasses, while resuming passes whether they are attached.
ZVResult ZVHandTrackingPause(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    return sim.handTracking().Pause(hand_tracking_handle);
}

ZVResult ZVHandTrackingResume(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    return sim.handTracking().Resume(hand_tracking_handle, GlassesNow(sim, sim.Now()).attached);
}

ZVResult ZVHandTrackingStop(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    return sim.handTracking().Stop(hand_tracking_handle);
}

ZVResult ZVHandTrackingDestroy(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    return sim.handTracking().Destroy(hand_tracking_handle);
}

ZVResult ZVHandTrackingGetAvailableHandJoint(uint64_t hand_tracking_handle, uint64_t* joint_mask) {
    ZV_ENTER(hand_tracking_handle);
    // The three mask queries share GetMasks, where a null pointer stands for a mask that was not
    // asked for. A null from the caller would look the same as that, so it has to be turned down
    // here.
    if (!joint_mask) return ZV_INVALID_ARGUMENT;
    return sim.handTracking().GetMasks(hand_tracking_handle, joint_mask, nullptr, nullptr);
}

ZVResult ZVHandTrackingGetAvailableGestureType(uint64_t hand_tracking_handle, uint64_t* gesture_mask) {
    ZV_ENTER(hand_tracking_handle);
    if (!gesture_mask) return ZV_INVALID_ARGUMENT;
    return sim.handTracking().GetMasks(hand_tracking_handle, nullptr, gesture_mask, nullptr);
}

ZVResult ZVHandTrackingGetSupportedFunctions(uint64_t hand_tracking_handle, uint64_t* function_mask) {
    ZV_ENTER(hand_tracking_handle);
    if (!function_mask) return ZV_INVALID_ARGUMENT;
    return sim.handTracking().GetMasks(hand_tracking_handle, nullptr, nullptr, function_mask);
}

ZVResult ZVHandTrackingUpdate(uint64_t hand_tracking_handle) {
    ZV_ENTER(hand_tracking_handle);
    // The time is read once and used both to sample the head and to update the hands. With two
    // reads, a scripted head could be taken from a slightly later moment than the hands it is
    // paired with.
    const std::uint64_t now = sim.Now();
    return sim.handTracking().Update(hand_tracking_handle, now, GlassesNow(sim, now).head);
}

// This is the first step of a chain of handles: the tracking handle gives a data handle, that
// gives a hand state by index, and that gives a joint state by index. Each getter below takes only
// the handle of its own level.
ZVResult ZVHandTrackingDataCreate(uint64_t hand_tracking_handle, uint64_t* data_handle) {
    ZV_ENTER(hand_tracking_handle);
    return sim.handTracking().CreateData(hand_tracking_handle, data_handle);
}

ZVResult ZVHandTrackingDataDestroy(uint64_t data_handle) {
    ZV_ENTER(data_handle);
    return sim.handTracking().DestroyData(data_handle);
}

ZVResult ZVHandTrackingDataGetHMDTimeNanos(uint64_t data_handle, uint64_t* time_nanos) {
    ZV_ENTER(data_handle);
    return sim.handTracking().DataTime(data_handle, time_nanos);
}

ZVResult ZVHandTrackingDataGetHandsCount(uint64_t data_handle, uint32_t* count) {
    ZV_ENTER(data_handle);
    return sim.handTracking().DataHandCount(data_handle, count);
}

// The index goes to the module as it came, so the range check against the snapshot's hand count is
// not made at this level.
ZVResult ZVHandStateCreate(uint64_t data_handle, uint32_t hand_index, uint64_t* hand_state_handle) {
    ZV_ENTER(data_handle);
    return sim.handTracking().CreateHandState(data_handle, hand_index, hand_state_handle);
}

ZVResult ZVHandStateDestroy(uint64_t hand_state_handle) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().DestroyHandState(hand_state_handle);
}

ZVResult ZVHandStateGetHandType(uint64_t hand_state_handle, ZVHandType* hand_type) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().HandType(hand_state_handle, hand_type);
}

ZVResult ZVHandStateGetGestureType(uint64_t hand_state_handle, ZVGestureType* gesture_type) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().HandGesture(hand_state_handle, gesture_type);
}

ZVResult ZVHandStateIsTracked(uint64_t hand_state_handle, int32_t* is_tracked) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().HandTracked(hand_state_handle, is_tracked);
}

ZVResult ZVHandStateGetHandJointCount(uint64_t hand_state_handle, uint32_t* count) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().HandJointCount(hand_state_handle, count);
}

// As with hands, the joint index and the output pointer are passed through unchecked. The hand
// state handle, not the data handle, names the parent.
ZVResult ZVHandJointStateCreate(uint64_t hand_state_handle, uint32_t joint_index, uint64_t* joint_state_handle) {
    ZV_ENTER(hand_state_handle);
    return sim.handTracking().CreateJointState(hand_state_handle, joint_index, joint_state_handle);
}

ZVResult ZVHandJointStateDestroy(uint64_t joint_state_handle) {
    ZV_ENTER(joint_state_handle);
    return sim.handTracking().DestroyJointState(joint_state_handle);
}

ZVResult ZVHandJointGetHandJointType(uint64_t joint_state_handle, ZVHandJointType* joint_type) {
    ZV_ENTER(joint_state_handle);
    return sim.handTracking().JointType(joint_state_handle, joint_type);
}

// The pose comes from the joint state handle alone. Neither the clock nor the present head pose is
// read here, unlike in the update call.
ZVResult ZVHandJointGetHandJointPose(uint64_t joint_state_handle, ZVMat4f* pose) {
    ZV_ENTER(joint_state_handle);
    return sim.handTracking().JointPose(joint_state_handle, pose);
}

}  // extern "C"
