#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "sdk/core/LostTrackingReason.h"
#include "sdk/core/SessionState.h"
#include "sdk/core/device/EyePoseData.h"
#include "sdk/core/device/EyeProjectMatrixData.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/math/NativeResolution.h"
#include "sdk/core/math/ZVDistortionParams.h"

namespace dirudu {

class ISessionRenderer;
class ZVTrackableImage;
class ZVTrackablePlane;
enum class ZVTrackableQueryFilter : std::int32_t;

// The current glasses frame: the session's state and lost-tracking reason (written by the session,
// read from any thread), the frame's head pose, head poses at other times and the glasses' fixed
// geometry. The frame's head pose is written by the session's pre-update step at the start of
// every frame and read on the main thread; it is the identity until the first pose is taken.
// The geometry queries throw "Device is not available." as the device does.
class ZVFrame {
public:
    static SessionState SessionStatus();
    static dirudu::LostTrackingReason LostTrackingReason();
    // Write the session's state and lost-tracking reason.
    static void SetSessionStatus(SessionState state);
    static void SetLostTrackingReason(dirudu::LostTrackingReason reason);
    // The session's renderer, or null.
    static ISessionRenderer* ZVRenderer();

    // The last accepted head pose, in the tracking's world before the rig's world offset, and
    // its time stamp on the glasses' clock (0 before one).
    static const engine::Pose& HeadPose();
    static std::uint64_t CurrentPoseTimeStamp();
    // Whether the last fetch of the frame's head pose succeeded.
    static bool isHeadPoseReady();
    static void SetHeadPoseReady(bool ready);

    // Only while the session runs; false otherwise.
    static bool GetHeadPoseRecommend(engine::Pose& pose);
    static bool GetHeadPoseByTime(engine::Pose& pose, std::uint64_t timestamp);
    // The head pose at the frame's predicted present time; false when the session or its renderer
    // does not run.
    static bool GetFramePresentHeadPose(engine::Pose& pose, dirudu::LostTrackingReason& lostReason,
                                        std::uint64_t& timestamp);

    // Between the pose tracker's eye cameras, in the world.
    static engine::Pose CenterEyePose();
    // Refreshed from the device while the session runs.
    static const EyePoseData& EyePoseFromHead();
    static engine::Pose GetDevicePoseFromHead(NativeDevice device);
    static EyeProjectMatrixData GetEyeProjectMatrix(bool& result, float znear, float zfar);
    static NativeMat3f GetDeviceIntrinsicMatrix(NativeDevice device);
    static ZVDistortionParams GetDeviceDistortion(NativeDevice device);
    static NativeResolution GetDeviceResolution(NativeDevice device);
    static void GetEyeFov(NativeDevice eye, NativeFov4f& fov);
    static NativeMat3f GetRGBCameraIntrinsicMatrix() { return GetDeviceIntrinsicMatrix(NativeDevice::RGB_CAMERA); }
    static ZVDistortionParams GetRGBCameraDistortion() { return GetDeviceDistortion(NativeDevice::RGB_CAMERA); }

    // Time stamp 0 and the identity pose.
    static void ResetHeadPose();
    // The whole frame as at process start (the eye poses' zeros and no fetch among it), with the
    // session manager's reset.
    static void Reset();
    // The session's pre-update step: fetches the frame's head pose and reason; while the reason is
    // PRE_INITIALIZING or INITIALIZING the last pose is kept (and an Info line logged).
    static void OnPreUpdate(dirudu::LostTrackingReason& lostTrackReason);

    // Only while the session runs: the session's planes or images that pass the filter (all of
    // them, or those no query reported yet); otherwise the list is left as it is. Main thread.
    static void GetTrackables(std::vector<std::shared_ptr<ZVTrackablePlane>>& trackables, ZVTrackableQueryFilter filter);
    static void GetTrackables(std::vector<std::shared_ptr<ZVTrackableImage>>& trackables, ZVTrackableQueryFilter filter);

    // From the native tracking's world to the engine's: the head pose tracker's world offset, the
    // identity without a tracker.
    static engine::Matrix4x4 GetWorldMatrixFromEngineToNative();
};

}  // namespace dirudu
