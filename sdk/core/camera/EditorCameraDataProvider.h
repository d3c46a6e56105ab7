#pragma once

#include "sdk/core/camera/ICameraDataProvider.h"

namespace dirudu {

// A camera source without a camera, for the editor: every operation succeeds and does nothing; the
// resolution is 1280 x 720 and time stamp, gain and exposure are 0. No image ever comes.
class EditorCameraDataProvider : public ICameraDataProvider {
public:
    bool Create() override { return true; }
    bool GetRawData(std::uint64_t, int, const void*&, int&) override { return true; }
    NativeResolution GetResolution(std::uint64_t, int) override { return {1280, 720}; }
    std::uint64_t GetHMDTimeNanos(std::uint64_t, int) override { return 0; }
    std::uint32_t GetExposureTime(std::uint64_t, int) override { return 0; }
    std::uint32_t GetGain(std::uint64_t, int) override { return 0; }
    bool SetCaptureCallback(CameraImageCallback, std::uint64_t) override { return true; }
    bool SetImageFormat(CameraImageFormat) override { return true; }
    bool StartCapture() override { return true; }
    bool StopCapture() override { return true; }
    bool DestroyImage(std::uint64_t) override { return true; }
    bool Release() override { return true; }
};

}  // namespace dirudu
