#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/camera/ICameraDataProvider.h"

namespace dirudu {

// The camera data provider over the native gray cameras: one native camera whose captures hold
// both gray eyes. Failures are logged by the native error check and answered as false or 0;
// nothing throws but GetResolution of an eye that is not a gray eye. Any thread: the handle is
// atomic, the library locks inside.
class NativeGrayCamera : public ICameraDataProvider {
public:
    bool Create() override;
    // size: width x height bytes of the eye's 8-bit image.
    bool GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) override;
    // The device resolution of the gray eye; std::out_of_range for another eye.
    NativeResolution GetResolution(std::uint64_t imageHandle, int eye) override;
    std::uint64_t GetHMDTimeNanos(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetExposureTime(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetGain(std::uint64_t imageHandle, int eye) override;
    bool SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) override;
    // Gray images have one format: nothing to set.
    bool SetImageFormat(CameraImageFormat format) override;
    bool StartCapture() override;
    bool StopCapture() override;
    bool DestroyImage(std::uint64_t imageHandle) override;
    bool Release() override;

    std::uint64_t NativeCameraHandle() const { return m_NativeCameraHandle.load(); }

private:
    std::atomic<std::uint64_t> m_NativeCameraHandle{0};
};

}  // namespace dirudu
