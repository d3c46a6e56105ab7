#pragma once

#include <cstdint>

#include "sdk/core/camera/NativeCameraBase.h"

namespace dirudu {

// The camera data provider over the glasses' native RGB camera. Failures are logged by the native
// error check and answered as false or 0.
class NativeCamera : public NativeCameraBase {
public:
    NativeCamera();

    bool GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) override;
    // The RGB camera's device resolution.
    NativeResolution GetResolution(std::uint64_t imageHandle, int eye) override;
    std::uint64_t GetHMDTimeNanos(std::uint64_t imageHandle, int eye) override;
    // The native camera tells neither: 0.
    std::uint32_t GetExposureTime(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetGain(std::uint64_t imageHandle, int eye) override;
    bool SetImageFormat(CameraImageFormat format) override;
    // Also forgets the handle.
    bool Release() override;
};

}  // namespace dirudu
