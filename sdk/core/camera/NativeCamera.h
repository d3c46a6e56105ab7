#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/core/camera/ICameraDataProvider.h"

namespace dirudu {

// The camera data provider over the glasses' native RGB camera. Failures are logged by the native
// error check and answered as false or 0. Any thread: the handle is atomic, the library locks
// inside.
class NativeCamera : public ICameraDataProvider {
public:
    bool Create() override;
    bool GetRawData(std::uint64_t imageHandle, int eye, const void*& ptr, int& size) override;
    // The RGB camera's device resolution.
    NativeResolution GetResolution(std::uint64_t imageHandle, int eye) override;
    std::uint64_t GetHMDTimeNanos(std::uint64_t imageHandle, int eye) override;
    // The native camera tells neither: 0.
    std::uint32_t GetExposureTime(std::uint64_t imageHandle, int eye) override;
    std::uint32_t GetGain(std::uint64_t imageHandle, int eye) override;
    bool SetCaptureCallback(CameraImageCallback callback, std::uint64_t userdata) override;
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
