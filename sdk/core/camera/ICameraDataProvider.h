#pragma once

#include <cstdint>

#include "sdk/core/camera/CameraImageFormat.h"
#include "sdk/core/math/NativeResolution.h"

namespace dirudu {

// Called by the native library on its own thread once per capture.
using CameraImageCallback = void (*)(std::uint64_t cameraHandle, std::uint64_t imageHandle, std::uint64_t userdata);

// A camera source a camera proxy reads: the native camera's lifecycle and the reads of one
// capture's image (by eye, for cameras with more than one). The getters answer 0 when the read
// fails; the rest answer whether the call succeeded.
class ICameraDataProvider {
public:
    virtual ~ICameraDataProvider() = default;

    virtual bool Create() = 0;
    // The pixels of one eye of a capture and their length in bytes; valid until the image is
    // destroyed.
    virtual bool GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) = 0;
    virtual NativeResolution GetResolution(std::uint64_t imageHandle, int eye) = 0;
    virtual std::uint64_t GetHMDTimeNanos(std::uint64_t imageHandle, int eye) = 0;
    virtual std::uint32_t GetExposureTime(std::uint64_t imageHandle, int eye) = 0;
    virtual std::uint32_t GetGain(std::uint64_t imageHandle, int eye) = 0;
    virtual bool SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) = 0;
    virtual bool SetImageFormat(CameraImageFormat format) = 0;
    virtual bool StartCapture() = 0;
    virtual bool StopCapture() = 0;
    virtual bool DestroyImage(std::uint64_t imageHandle) = 0;
    virtual bool Release() = 0;
};

}  // namespace dirudu
