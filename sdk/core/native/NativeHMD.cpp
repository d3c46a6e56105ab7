/*
 * Asks the native HMD object for device type, features, resolution, fields of view, camera
 * parameters, poses and projections. Create stores the handle that the other calls pass on; it is
 * 0 until then. Queries fill a native record set up beforehand and convert it with FromApi, so
 * what a failed read answers depends on that record or on an early return.
 */
#include "sdk/core/native/NativeHMD.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "zvapi/zv_api.h"

namespace dirudu {

bool NativeHMD::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVHMDCreate(&handle));
    // A failed Create keeps the earlier handle.
    if (result == NativeResult::Success) m_HmdHandle.store(handle);
    NativeErrorListener::Check(result, this, "Create", false);
    return result == NativeResult::Success;
}

bool NativeHMD::Pause() {
    const NativeResult result = ResultOf(::ZVHMDPause(HmdHandle()));
    NativeErrorListener::Check(result, this, "Pause", false);
    return result == NativeResult::Success;
}

bool NativeHMD::Resume() {
    const NativeResult result = ResultOf(::ZVHMDResume(HmdHandle()));
    NativeErrorListener::Check(result, this, "Resume", false);
    return result == NativeResult::Success;
}

bool NativeHMD::Destroy() {
    const NativeResult result = ResultOf(::ZVHMDDestroy(HmdHandle()));
    NativeErrorListener::Check(result, this, "Destroy", false);
    return result == NativeResult::Success;
}

ZVDeviceType NativeHMD::GetDeviceType() const {
    // The preset is the answer if the call writes nothing, as its result code is not looked at.
    std::int32_t type = static_cast<std::int32_t>(ZVDeviceType::ZelvoKestrel);
    ::ZVHMDGetDeviceType(HmdHandle(), &type);
    return static_cast<ZVDeviceType>(type);
}

bool NativeHMD::IsFeatureSupported(ZVSupportedFeature feature) const {
    bool supported = false;
    // The result code is tested before the flag, so a failed query reads as unsupported whatever
    // it wrote.
    if (::ZVHMDIsFeatureSupported(HmdHandle(), static_cast<std::int32_t>(feature), &supported) != ZV_SUCCESS)
        return false;
    return supported;
}

NativeResolution NativeHMD::GetEyeResolution(int eye) const {
    // Preset for a failed read, which is logged but still returns this record.
    ZVResolution resolution{1920, 1080};
    NativeErrorListener::Check(ResultOf(::ZVHMDGetEyeResolution(HmdHandle(), eye, &resolution)), this,
                               "GetEyeResolution", false);
    return FromApi(resolution);
}

NativeFov4f NativeHMD::GetEyeFov(NativeEye eye) const {
    ZVFov4f fov{0, 0, 0, 0};
    ::ZVHMDGetEyeFov(HmdHandle(), static_cast<std::int32_t>(eye), &fov);
    return FromApi(fov);
}

NativeFov4f NativeHMD::GetEyeFovInCoord(NativeDevice device) const {
    ZVFov4f fov{0, 0, 0, 0};
    ::ZVHMDGetEyeFovInCoord(HmdHandle(), static_cast<std::int32_t>(device), &fov);
    return FromApi(fov);
}

bool NativeHMD::GetCameraIntrinsicMatrix(int eye, NativeMat3f& matrix) const {
    // The native copy starts from the caller's matrix, and the caller's own is written only after
    // success.
    ZVMat3f native = ToApi(matrix);
    if (::ZVHMDGetCameraIntrinsicMatrix(HmdHandle(), eye, &native) != ZV_SUCCESS) return false;
    matrix = FromApi(native);
    return true;
}

bool NativeHMD::GetCameraDistortion(int eye, ZVDistortionParams& params) const {
    ::ZVDistortionParams native = ToApi(params);
    // Returning before the copy back keeps the caller's parameters whole when the read fails.
    if (::ZVHMDGetCameraDistortionParams(HmdHandle(), eye, &native) != ZV_SUCCESS) return false;
    params = FromApi(native);
    return true;
}

engine::Pose NativeHMD::GetDevicePoseFromHead(NativeDevice device) const {
    // Both overloads share one path; the int form takes the device's number directly.
    return GetDevicePoseFromHead(static_cast<int>(device));
}

engine::Pose NativeHMD::GetDevicePoseFromHead(int device) const {
    ZVMat4f native = ToApi(NativeMat4f::identity);
    // Leaves before the conversion, so a failed call cannot pass a half-written matrix on as a
    // pose.
    if (::ZVHMDGetEyePoseFromHead(HmdHandle(), device, &native) != ZV_SUCCESS) return engine::Pose::identity;
    engine::Pose pose;
    // The library answers a matrix; the conversion turns it into position and rotation in the
    // engine's frame.
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(native), pose);
    return pose;
}

bool NativeHMD::GetProjectionMatrix(EyeProjectMatrixData& data, float znear, float zfar) const {
    ZVFov4f fov{0, 0, 0, 0};
    // Captures fov by reference, so each call projects what the latest read left there. It must
    // therefore run after its own read and before the next one.
    const auto project = [&] {
        return sdk::ConversionUtility::GetProjectionMatrixFromFov(FromApi(fov), znear, zfar).ToEngineMat4f();
    };

    // Reads the signed edges rather than the magnitudes of GetEyeFov, as an off-centre projection
    // needs to know the side of each edge.
    const NativeResult left = ResultOf(::ZVHMDGetEyeFovInCoord(HmdHandle(), ZV_DEVICE_LEFT_DISPLAY, &fov));
    NativeErrorListener::Check(left, this, "GetProjectionMatrix-L", false);
    ZVDebugger::Info("[GetProjectionMatrix] LEFT_DISPLAY: {0}", FromApi(fov));
    data.LEyeMatrix = project();

    const NativeResult right = ResultOf(::ZVHMDGetEyeFovInCoord(HmdHandle(), ZV_DEVICE_RIGHT_DISPLAY, &fov));
    NativeErrorListener::Check(right, this, "GetProjectionMatrix-R", false);
    ZVDebugger::Info("[GetProjectionMatrix] RIGHT_DISPLAY: {0}", FromApi(fov));
    data.REyeMatrix = project();

    const NativeResult rgb = ResultOf(::ZVHMDGetEyeFovInCoord(HmdHandle(), ZV_DEVICE_RGB_CAMERA, &fov));
    NativeErrorListener::Check(rgb, this, "GetProjectionMatrix-RGB", false);
    data.RGBEyeMatrix = project();

    // All three matrices in data have been overwritten by now, even when this is false; a caller
    // wanting to keep its old ones must pass a separate record.
    return left == NativeResult::Success && right == NativeResult::Success && rgb == NativeResult::Success;
}

}  // namespace dirudu
