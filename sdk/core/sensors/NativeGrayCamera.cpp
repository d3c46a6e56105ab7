#include "sdk/core/sensors/NativeGrayCamera.h"

#include <stdexcept>
#include <string>

#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/sensors/NativeGrayEye.h"
#include "sdk/core/sensors/ZVFrameExtension.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

NativeResult Result(ZVResult result) { return static_cast<NativeResult>(result); }

bool IsGrayEye(int eye) {
    return eye == static_cast<int>(NativeGrayEye::LEFT) || eye == static_cast<int>(NativeGrayEye::RIGHT);
}

}  // namespace

bool NativeGrayCamera::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = Result(::ZVGrayscaleCameraCreate(&handle));
    m_NativeCameraHandle.store(result == NativeResult::Success ? handle : 0);
    NativeErrorListener::Check(result, this, "Create", false);
    return result == NativeResult::Success;
}

bool NativeGrayCamera::GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) {
    const void* pixels = nullptr;
    std::uint32_t width = 0, height = 0;
    const NativeResult result =
        Result(::ZVGrayscaleCameraImageGetData(NativeCameraHandle(), imageHandle, eye, &pixels, &width, &height));
    NativeErrorListener::Check(result, this, "GetRawData", false);
    if (result != NativeResult::Success) return false;
    ptr = pixels;
    size = static_cast<int>(width * height);
    return true;
}

NativeResolution NativeGrayCamera::GetResolution(std::uint64_t, int eye) {
    if (!IsGrayEye(eye))
        throw std::out_of_range("GetResolution of eye:" + std::to_string(eye) + ", which should be type of NativeGrayEye");
    return ZVFrameExtension::GetGrayCameraResolution(static_cast<NativeGrayEye>(eye));
}

std::uint64_t NativeGrayCamera::GetHMDTimeNanos(std::uint64_t imageHandle, int eye) {
    std::uint64_t time = 0;
    return ::ZVGrayscaleCameraImageGetTime(NativeCameraHandle(), imageHandle, eye, &time) == ZV_SUCCESS ? time : 0;
}

std::uint32_t NativeGrayCamera::GetExposureTime(std::uint64_t imageHandle, int eye) {
    std::uint32_t exposure = 0;
    return ::ZVGrayscaleCameraImageGetExposureTime(NativeCameraHandle(), imageHandle, eye, &exposure) == ZV_SUCCESS
               ? exposure
               : 0;
}

std::uint32_t NativeGrayCamera::GetGain(std::uint64_t imageHandle, int eye) {
    std::uint32_t gain = 0;
    return ::ZVGrayscaleCameraImageGetGain(NativeCameraHandle(), imageHandle, eye, &gain) == ZV_SUCCESS ? gain : 0;
}

bool NativeGrayCamera::SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) {
    const NativeResult result = Result(::ZVGrayscaleCameraSetCaptureCallback(NativeCameraHandle(), callback, userdata));
    NativeErrorListener::Check(result, this, "SetCaptureCallback", false);
    return result == NativeResult::Success;
}

bool NativeGrayCamera::SetImageFormat(CameraImageFormat) { return true; }

bool NativeGrayCamera::StartCapture() {
    const NativeResult result = Result(::ZVGrayscaleCameraStartCapture(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "StartCapture", false);
    return result == NativeResult::Success;
}

bool NativeGrayCamera::StopCapture() {
    const NativeResult result = Result(::ZVGrayscaleCameraStopCapture(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "StopCapture", false);
    return result == NativeResult::Success;
}

bool NativeGrayCamera::DestroyImage(std::uint64_t imageHandle) {
    const NativeResult result = Result(::ZVGrayscaleCameraImageDestroy(NativeCameraHandle(), imageHandle));
    NativeErrorListener::Check(result, this, "DestroyImage", false);
    return result == NativeResult::Success;
}

bool NativeGrayCamera::Release() {
    const NativeResult result = Result(::ZVGrayscaleCameraDestroy(NativeCameraHandle()));
    NativeErrorListener::Check(result, this, "Release", false);
    return result == NativeResult::Success;
}

}  // namespace dirudu
