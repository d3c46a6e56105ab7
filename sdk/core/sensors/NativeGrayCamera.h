#pragma once

#include <cstdint>

#include "sdk/core/camera/NativeCameraBase.h"

namespace dirudu {

// The camera data provider over the native gray cameras: one native camera whose captures hold
// both gray eyes. Failures are logged by the native error check and answered as false or 0;
// nothing throws but GetResolution of an eye that is not a gray eye.
class NativeGrayCamera : public NativeCameraBase {
public:
    NativeGrayCamera();

    // size: width x height bytes of the eye's 8-bit image.
    bool GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) override;
    // The device resolution of the gray eye; std::out_of_range for another eye.
    NativeResolution GetResolution(std::uint64_t imageHandle, int eye) override;
    std::uint64_t GetHMDTimeNanos(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetExposureTime(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetGain(std::uint64_t imageHandle, int eye) override;
    // Gray images have one format: nothing to set.
    bool SetImageFormat(CameraImageFormat format) override;
};

}  // namespace dirudu
