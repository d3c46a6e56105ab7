/*
 * Connects the camera provider interface to the native RGB camera. The lifecycle calls run in the
 * base class through the table below, while the image reads and the format call go to the library
 * here with the handle the base keeps.
 */
#include "sdk/core/camera/NativeCamera.h"

#include "sdk/core/ZVFrame.h"

namespace dirudu {

namespace {

// Filled by position, so the order must follow the fields of NativeCameraCalls. The base keeps a
// reference to this table, which therefore has to live as long as any camera.
constexpr NativeCameraCalls kRgbCameraCalls{::ZVRGBCameraCreate,       ::ZVRGBCameraSetCaptureCallback,
                                        ::ZVRGBCameraStartCapture, ::ZVRGBCameraStopCapture,
                                        ::ZVRGBCameraImageDestroy, ::ZVRGBCameraDestroy};

}  // namespace

NativeCamera::NativeCamera() : NativeCameraBase(kRgbCameraCalls) {}

bool NativeCamera::GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) {
    const void* data = nullptr;
    std::int32_t length = 0;
    // Read into locals, so a failed call leaves the caller's pointer and size as they were.
    if (!Reported(::ZVRGBCameraImageGetRawData(NativeCameraHandle(), imageHandle, eye, &data, &length), "GetRawData"))
        return false;
    ptr = data;
    size = length;
    return true;
}

NativeResolution NativeCamera::GetResolution(std::uint64_t, int) {
    return ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA);
}

std::uint64_t NativeCamera::GetHMDTimeNanos(std::uint64_t imageHandle, int eye) {
    std::uint64_t time = 0;
    return Reported(::ZVRGBCameraImageGetHMDTimeNanos(NativeCameraHandle(), imageHandle, eye, &time), "GetHMDTimeNanos")
               ? time
               : 0;
}

std::uint32_t NativeCamera::GetExposureTime(std::uint64_t, int) { return 0; }

std::uint32_t NativeCamera::GetGain(std::uint64_t, int) { return 0; }

bool NativeCamera::SetImageFormat(CameraImageFormat format) {
    return Reported(::ZVRGBCameraSetImageFormat(NativeCameraHandle(), static_cast<std::int32_t>(format)),
                    "SetImageFormat");
}

bool NativeCamera::Release() {
    const bool released = NativeCameraBase::Release();
    // Cleared only after the base has used the handle to destroy the camera, and cleared even when
    // that failed.
    ClearHandle();
    return released;
}

}  // namespace dirudu
