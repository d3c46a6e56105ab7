/*
 * Copies the native module's hands into the caller's two HandState objects. Update takes one data
 * snapshot, marks both hands unseen and passes each native hand to ReadHand, which picks the right
 * or left element; ReadJoints then maps the joint types and sends each matrix through GetWorldPose
 * into the element's joint map. The module handle made by the constructor gates Start, Update and
 * the four control calls: with 0 they make no native call.
 */
#include "sdk/core/hands/NativeHandTracking.h"

#include "engine/core/Transform.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "zvapi/zv_api.h"

namespace dirudu {

// Thumb and pinky are numbered from 0, the metacarpal, but index, middle and ring from 1, the
// proximal joint. A native type without an entry here comes out of GetMappedJoint as Invalid, and
// ReadJoints drops it.
NativeHandTracking::NativeHandTracking()
    : m_JointMapping{
          {ZV_HAND_JOINT_TYPE_THUMB_0, HandJointID::ThumbMetacarpal},
          {ZV_HAND_JOINT_TYPE_THUMB_1, HandJointID::ThumbProximal},
          {ZV_HAND_JOINT_TYPE_THUMB_2, HandJointID::ThumbDistal},
          {ZV_HAND_JOINT_TYPE_THUMB_3, HandJointID::ThumbTip},
          {ZV_HAND_JOINT_TYPE_INDEX_1, HandJointID::IndexProximal},
          {ZV_HAND_JOINT_TYPE_INDEX_2, HandJointID::IndexMiddle},
          {ZV_HAND_JOINT_TYPE_INDEX_3, HandJointID::IndexDistal},
          {ZV_HAND_JOINT_TYPE_INDEX_4, HandJointID::IndexTip},
          {ZV_HAND_JOINT_TYPE_MIDDLE_1, HandJointID::MiddleProximal},
          {ZV_HAND_JOINT_TYPE_MIDDLE_2, HandJointID::MiddleMiddle},
          {ZV_HAND_JOINT_TYPE_MIDDLE_3, HandJointID::MiddleDistal},
          {ZV_HAND_JOINT_TYPE_MIDDLE_4, HandJointID::MiddleTip},
          {ZV_HAND_JOINT_TYPE_RING_1, HandJointID::RingProximal},
          {ZV_HAND_JOINT_TYPE_RING_2, HandJointID::RingMiddle},
          {ZV_HAND_JOINT_TYPE_RING_3, HandJointID::RingDistal},
          {ZV_HAND_JOINT_TYPE_RING_4, HandJointID::RingTip},
          {ZV_HAND_JOINT_TYPE_PINKY_0, HandJointID::PinkyMetacarpal},
          {ZV_HAND_JOINT_TYPE_PINKY_1, HandJointID::PinkyProximal},
          {ZV_HAND_JOINT_TYPE_PINKY_2, HandJointID::PinkyMiddle},
          {ZV_HAND_JOINT_TYPE_PINKY_3, HandJointID::PinkyDistal},
          {ZV_HAND_JOINT_TYPE_PINKY_4, HandJointID::PinkyTip},
          {ZV_HAND_JOINT_TYPE_PALM_CENTER, HandJointID::Palm},
          // The wrist's two ends have no joint of their own here.
          {ZV_HAND_JOINT_TYPE_WRIST_CENTER, HandJointID::Wrist},
      } {
    const ZVResult result = ::ZVHandTrackingCreate(&m_HandTrackingHandle);
    // Forced to 0 whatever the failed call wrote, since later methods test the handle only against
    // 0.
    if (result != ZV_SUCCESS) m_HandTrackingHandle = 0;
    NativeErrorListener::Check(ResultOf(result), this, "Create", false);
}

bool NativeHandTracking::Start() {
    if (m_HandTrackingHandle == 0) return false;
    const ZVResult result = ::ZVHandTrackingStart(m_HandTrackingHandle);
    NativeErrorListener::Check(ResultOf(result), this, "Start", true);
    ::ZVHandTrackingGetAvailableHandJoint(m_HandTrackingHandle, &m_AvailableHandJointTypeMask);
    ::ZVHandTrackingGetAvailableGestureType(m_HandTrackingHandle, &m_AvailableGestureTypeMask);
    ::ZVHandTrackingGetSupportedFunctions(m_HandTrackingHandle, &m_SupportedFunctionMask);
    return result == ZV_SUCCESS;
}

void NativeHandTracking::Update(const HandStates& handStates) {
    if (m_HandTrackingHandle == 0) return;
    if (::ZVHandTrackingUpdate(m_HandTrackingHandle) != ZV_SUCCESS) return;
    // Zeroed before the create and again when it fails, so that no handle of an earlier frame's
    // snapshot stays behind.
    m_TrackingDataHandle = 0;
    if (::ZVHandTrackingDataCreate(m_HandTrackingHandle, &m_TrackingDataHandle) != ZV_SUCCESS) {
        m_TrackingDataHandle = 0;
        return;
    }
    std::uint64_t hmdTime = 0;
    NativeErrorListener::Check(ResultOf(::ZVHandTrackingDataGetHMDTimeNanos(m_TrackingDataHandle, &hmdTime)), this,
                               "hmd_time_nanos", false);
    std::uint32_t handCount = 0;
    NativeErrorListener::Check(ResultOf(::ZVHandTrackingDataGetHandsCount(m_TrackingDataHandle, &handCount)), this,
                               "hand_count", false);
    // Only these three fields are cleared, and only once a snapshot exists. A hand missing from it
    // reads as untracked, while its joint poses and pinch values keep what was last written, so
    // readers need isTracked to tell current joints from old ones.
    for (HandState* state : handStates) {
        if (!state) continue;
        state->isTracked = false;
        state->pointerPoseValid = false;
        state->currentGesture = HandGesture::None;
    }
    // The sides filled so far in this update, indexed like handStates and shared by the ReadHand
    // calls.
    std::array<bool, 2> assigned{};
    for (std::uint32_t index = 0; index < handCount; ++index) {
        std::uint64_t handStateHandle = 0;
        const ZVResult created = ::ZVHandStateCreate(m_TrackingDataHandle, index, &handStateHandle);
        NativeErrorListener::Check(ResultOf(created), this, "hand_state_handle", false);
        if (created != ZV_SUCCESS) continue;
        // ReadHand returns early in several cases, so the destroy stands here, where each of those
        // paths reaches it.
        ReadHand(handStateHandle, handStates, assigned);
        // Each snapshot is released once read, so that none outlives its frame.
        ::ZVHandStateDestroy(handStateHandle);
    }
    ::ZVHandTrackingDataDestroy(m_TrackingDataHandle);
}

void NativeHandTracking::ReadHand(std::uint64_t handStateHandle, const HandStates& handStates,
                                  std::array<bool, 2>& assigned) {
    if (assigned[0] && assigned[1]) return;
    std::int32_t tracked = 0;
    ::ZVHandStateIsTracked(handStateHandle, &tracked);
    std::int32_t handType = ZV_HAND_TYPE_UNKNOWN;
    ::ZVHandStateGetHandType(handStateHandle, &handType);
    const HandEnum hand = GetMappedHandEnum(handType);
    if (tracked == 0 || hand == HandEnum::None) return;
    // Anything but RightHand gives element 1, so None must have been turned away above.
    const std::size_t element = hand == HandEnum::RightHand ? 0 : 1;
    // The first tracked hand of a side wins. Given an untracked right hand and then two tracked
    // ones, the first has returned above without claiming element 0, the second fills it and the
    // third stops here. A null element is skipped too.
    if (assigned[element] || !handStates[element]) return;
    assigned[element] = true;

    std::int32_t gesture = ZV_GESTURE_TYPE_UNKNOWN;
    ::ZVHandStateGetGestureType(handStateHandle, &gesture);
    HandState& state = *handStates[element];
    state.isTracked = true;
    // Validity follows tracking alone; pointerPose itself isn't written here.
    state.pointerPoseValid = true;
    state.currentGesture = GetMappedGesture(gesture);
    ReadJoints(handStateHandle, state);
}

void NativeHandTracking::ReadJoints(std::uint64_t handStateHandle, HandState& state) {
    std::uint32_t jointCount = 0;
    ::ZVHandStateGetHandJointCount(handStateHandle, &jointCount);
    for (std::uint32_t index = 0; index < jointCount; ++index) {
        std::uint64_t jointHandle = 0;
        // A joint that can't be opened keeps its earlier pose in the map, as does one the snapshot
        // doesn't list.
        if (::ZVHandJointStateCreate(handStateHandle, index, &jointHandle) != ZV_SUCCESS) continue;
        std::int32_t jointType = ZV_HAND_JOINT_TYPE_INVALID;
        ::ZVHandJointGetHandJointType(jointHandle, &jointType);
        ZVMat4f matrix = ToApi(NativeMat4f::identity);
        ::ZVHandJointGetHandJointPose(jointHandle, &matrix);
        ::ZVHandJointStateDestroy(jointHandle);
        const HandJointID joint = GetMappedJoint(jointType);
        if (joint != HandJointID::Invalid) SetHandJointPose(state, joint, GetWorldPose(FromApi(matrix)));
    }
}

// Makes a bool method from a method name and a native function. Pause, for instance, returns false
// with handle 0; otherwise it calls ::ZVHandTrackingPause, has the result checked under the text
// "Pause" made by #Name, and returns whether it was ZV_SUCCESS.
#define DIRUDU_HAND_TRACKING_CALL(Name, Function)                               \
    bool NativeHandTracking::Name() {                                           \
        if (m_HandTrackingHandle == 0) return false;                            \
        const ZVResult result = ::Function(m_HandTrackingHandle);               \
        NativeErrorListener::Check(ResultOf(result), this, #Name, false);         \
        return result == ZV_SUCCESS;                                            \
    }

DIRUDU_HAND_TRACKING_CALL(Pause, ZVHandTrackingPause)
DIRUDU_HAND_TRACKING_CALL(Resume, ZVHandTrackingResume)
DIRUDU_HAND_TRACKING_CALL(Stop, ZVHandTrackingStop)
DIRUDU_HAND_TRACKING_CALL(Destroy, ZVHandTrackingDestroy)
#undef DIRUDU_HAND_TRACKING_CALL

engine::Pose NativeHandTracking::GetWorldPose(const NativeMat4f& pose) {
    // Looked up until a session behaviour is found, then kept for later joints. The transform only
    // gates the conversion: the world offset comes from ZVFrame.
    if (!m_CachedCameraRigTransform) {
        if (engine::Ref<ZVSessionBehaviour> session = ZVSessionManager::Instance().SessionBehaviour())
            m_CachedCameraRigTransform = session->transform();
    }
    // Joints read in this state are stored with the identity pose, which looks the same as
    // GetJointPose's answer for a joint never written.
    if (!m_CachedCameraRigTransform) return engine::Pose::identity;
    engine::Pose enginePose;
    // The order matters: first z is reversed, as in (1, 2, -3) to (1, 2, 3), then the world matrix
    // is applied to the engine-frame pose.
    sdk::ConversionUtility::ApiPoseToEnginePose(pose, enginePose);
    return sdk::ConversionUtility::ApiWorldToEngineWorld(enginePose);
}

void NativeHandTracking::SetHandJointPose(HandState& handState, HandJointID joint, const engine::Pose& pose) {
    handState.jointsPoseDict[joint] = pose;
}

HandGesture NativeHandTracking::GetMappedGesture(std::int32_t nativeGesture) {
    // Gestures other than these four, the unknown one included, come out as None.
    switch (nativeGesture) {
        case ZV_GESTURE_TYPE_OPEN_HAND: return HandGesture::OpenHand;
        case ZV_GESTURE_TYPE_GRAB: return HandGesture::Grab;
        case ZV_GESTURE_TYPE_POINT: return HandGesture::Point;
        case ZV_GESTURE_TYPE_VICTORY: return HandGesture::Victory;
        default: return HandGesture::None;
    }
}

HandEnum NativeHandTracking::GetMappedHandEnum(std::int32_t nativeHandType) {
    switch (nativeHandType) {
        case ZV_HAND_TYPE_LEFT: return HandEnum::LeftHand;
        case ZV_HAND_TYPE_RIGHT: return HandEnum::RightHand;
        default: return HandEnum::None;
    }
}

HandJointID NativeHandTracking::GetMappedJoint(std::int32_t nativeJointType) const {
    const auto found = m_JointMapping.find(nativeJointType);
    return found != m_JointMapping.end() ? found->second : HandJointID::Invalid;
}

}  // namespace dirudu
