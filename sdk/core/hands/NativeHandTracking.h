#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/core/hands/HandState.h"
#include "sdk/core/math/NativeMat4f.h"

namespace dirudu {

// The hand-tracking module of the native glasses library. Made with the module; Start reads what
// the module can report; each Update copies the module's hands into the two hand states (element
// 0 the right hand, element 1 the left), joints converted into the engine world. Every snapshot
// handle the update takes (data, hand states, joint states) is destroyed once read. Main thread.
class NativeHandTracking {
public:
    // Element 0 the right hand, element 1 the left.
    using HandStates = std::array<HandState*, 2>;

    // Creates the module; a failure is logged and leaves the handle 0.
    NativeHandTracking();
    NativeHandTracking(const NativeHandTracking&) = delete;
    NativeHandTracking& operator=(const NativeHandTracking&) = delete;

    // False without a module; a failed start is raised as the SDK's typed error.
    bool Start();
    // Marks both hands unseen, then fills the first seen right and left hand. A failed module
    // update or snapshot leaves the states as they were.
    void Update(const HandStates& handStates);
    // False without a module or when the call fails (logged). Destroy keeps the handle's value.
    bool Pause();
    bool Resume();
    bool Stop();
    bool Destroy();

    // A native pose as an engine-world pose; the identity while there is no camera rig.
    engine::Pose GetWorldPose(const NativeMat4f& pose);
    static void SetHandJointPose(HandState& handState, HandJointID joint, const engine::Pose& pose);

    static HandGesture GetMappedGesture(std::int32_t nativeGesture);
    static HandEnum GetMappedHandEnum(std::int32_t nativeHandType);
    // The system's joint of a native joint type, or Invalid for one that is not kept.
    HandJointID GetMappedJoint(std::int32_t nativeJointType) const;

    std::uint64_t handTrackingHandle() const { return m_HandTrackingHandle; }
    std::uint64_t availableHandJointTypeMask() const { return m_AvailableHandJointTypeMask; }
    std::uint64_t availableGestureTypeMask() const { return m_AvailableGestureTypeMask; }
    std::uint64_t supportedFunctionMask() const { return m_SupportedFunctionMask; }

private:
    // One snapshot hand: into its element when it is the first seen hand of its side.
    void ReadHand(std::uint64_t handStateHandle, const HandStates& handStates, std::array<bool, 2>& assigned);
    void ReadJoints(std::uint64_t handStateHandle, HandState& state);

    std::uint64_t m_HandTrackingHandle = 0;
    std::uint64_t m_TrackingDataHandle = 0;
    std::uint64_t m_AvailableHandJointTypeMask = 0;
    std::uint64_t m_AvailableGestureTypeMask = 0;
    std::uint64_t m_SupportedFunctionMask = 0;
    std::map<std::int32_t, HandJointID> m_JointMapping;
    engine::Ref<engine::Transform> m_CachedCameraRigTransform;
};

}  // namespace dirudu
