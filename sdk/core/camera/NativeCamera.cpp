#include "sdk/core/camera/NativeCamera.h"

#include "sdk/core/ZVFrame.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

NativeResult Result(ZVResult result) { return static_cast<NativeResult>(result); }

}  // namespace

bool NativeCamera::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = Result(::ZVRGBCameraCreate(&handle));
    m_NativeCameraHandle.store(result == NativeResult::Success ? handle : 0);
    NativeErrorListener::Check(result, this, "Create", false);
    return result == NativeResult::Success;
}

bool NativeCamera::GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) {
    const void* data = nullptr;
    std::int32_t length = 0;
    const NativeResult result = Result(::ZVRGBCameraImageGetRawData(NativeCameraHandle(), imageHandle, eye, &data, &length));
    NativeErrorListener::Check(result, this, "GetRawData", false);
    if (result != NativeResult::Success) return false;
    ptr = data;
    size = length;
    return true;
}

NativeResolution NativeCamera::GetResolution(std::uint64_t, int) {
    return ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA);
}

std::uint64_t NativeCamera::GetHMDTimeNanos(std::uint64_t imageHandle, int eye) {
    std::uint64_t time = 0;
    const NativeResult result = Result(::ZVRGBCameraImageGetHMDTimeNanos(NativeCameraHandle(), imageHandle, eye, &time));
    NativeErrorListener::Check(result, this, "GetHMDTimeNanos", false);
    return result == NativeResult::Success ? time : 0;
}

std::uint32_t NativeCamera::GetExposureTime(std::uint64_t, int) { return 0; }

std::uint32_t NativeCamera::GetGain(std::uint64_t, int) { return 0; }

bool NativeCamera::SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) {
    const NativeResult result = Result(::ZVRGBCameraSetCaptureCallback(NativeCameraHandle(), callback, userdata));
    NativeErrorListener::Check(result, this, "SetCaptureCallback", false);
    return result == NativeResult::Success;
}

bool NativeCamera::SetImageFormat(CameraImageFormat format) {
    const NativeResult result =
        Result(::ZVRGBCameraSetImageFormat(NativeCameraHandle(), static_cast<std::int32_t>(format)));
    NativeErrorListener::Check(result, this, "SetImageFormat", false);
    return result == NativeResult::Success;
}

bool NativeCamera::StartCapture() {
    const NativeResult result = Result(::ZVRGBCameraStartCapture(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "StartCapture", false);
    return result == NativeResult::Success;
}

bool NativeCamera::StopCapture() {
    const NativeResult result = Result(::ZVRGBCameraStopCapture(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "StopCapture", false);
    return result == NativeResult::Success;
}

bool NativeCamera::DestroyImage(std::uint64_t imageHandle) {
    const NativeResult result = Result(::ZVRGBCameraImageDestroy(NativeCameraHandle(), imageHandle));
    NativeErrorListener::Check(result, this, "DestroyImage", false);
    return result == NativeResult::Success;
}

bool NativeCamera::Release() {
    const NativeResult result = Result(::ZVRGBCameraDestroy(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "Release", false);
    m_NativeCameraHandle.store(0);
    return result == NativeResult::Success;
}

}  // namespace dirudu
