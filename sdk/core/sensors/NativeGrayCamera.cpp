/*
 * Fits the native gray-camera calls to the common camera base. The base receives a table of the
 * calls that create, run and destroy the camera, while the methods here read one eye's pixels and
 * values from an image handle.
 */
#include "sdk/core/sensors/NativeGrayCamera.h"

#include <stdexcept>
#include <string>

#include "sdk/core/sensors/NativeGrayEye.h"
#include "sdk/core/sensors/ZVFrameExtension.h"

namespace dirudu {

namespace {

// Filled by position, so the order must follow the fields of NativeCameraCalls.
constexpr NativeCameraCalls kGrayCameraCalls{::ZVGrayscaleCameraCreate,       ::ZVGrayscaleCameraSetCaptureCallback,
                                         ::ZVGrayscaleCameraStartCapture, ::ZVGrayscaleCameraStopCapture,
                                         ::ZVGrayscaleCameraImageDestroy, ::ZVGrayscaleCameraDestroy};

bool IsGrayEye(int eye) {
    return eye == static_cast<int>(NativeGrayEye::LEFT) || eye == static_cast<int>(NativeGrayEye::RIGHT);
}

}  // namespace

NativeGrayCamera::NativeGrayCamera() : NativeCameraBase(kGrayCameraCalls) {}

bool NativeGrayCamera::GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) {
    // The call writes to locals, so ptr and size stay unchanged when it fails.
    const void* pixels = nullptr;
    std::uint32_t width = 0, height = 0;
    if (!Reported(::ZVGrayscaleCameraImageGetData(NativeCameraHandle(), imageHandle, eye, &pixels, &width, &height),
                  "GetRawData"))
        return false;
    ptr = pixels;
    // One byte per pixel: 640 x 480 gives 307200.
    size = static_cast<int>(width * height);
    return true;
}

NativeResolution NativeGrayCamera::GetResolution(std::uint64_t, int eye) {
    // Only 3 and 4 pass; an index such as 0 throws before the cast below.
    if (!IsGrayEye(eye))
        throw std::out_of_range("GetResolution of eye:" + std::to_string(eye) + ", which should be type of NativeGrayEye");
    return ZVFrameExtension::GetGrayCameraResolution(static_cast<NativeGrayEye>(eye));
}

std::uint64_t NativeGrayCamera::GetHMDTimeNanos(std::uint64_t imageHandle, int eye) {
    std::uint64_t time = 0;
    // A failure shows only as 0, which callers should read as no time known. Exposure time and
    // gain work alike.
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

// True is returned for whatever format is asked for, so it does not show that the format took
// effect.
bool NativeGrayCamera::SetImageFormat(CameraImageFormat) { return true; }

}  // namespace dirudu
