#pragma once

#include <cstdint>

#include "sdk/core/camera/NativeCameraProxy.h"

namespace dirudu {

// The one proxy of the gray cameras, registered under ID: each native capture holds both eyes, and
// becomes one frame record of the left image followed by the right (time stamp, gain and exposure
// those of the left). Both eyes' views share it, so both show halves of the same capture.
class ZVGrayCamera : public NativeCameraProxy {
public:
    static constexpr const char* ID = "ZVGrayCamera";

    // A new native gray camera as provider; the camera exists from here on.
    ZVGrayCamera();

    // The left gray camera's device resolution, for both eyes.
    NativeResolution Resolution() const override;
    // The base's, then the capture callback.
    void Initialize() override;
    // The library's thread: both eyes of the capture into one queued record; the image is destroyed.
    void UpdateFrame(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata) override;

    // The native capture callback: finds the proxy under ID and lets it read the capture.
    static void GrayCameraCapture(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata);

private:
    // The right image of the capture being read (the base's pointer holds the left).
    const void* m_TexturePtrExtra = nullptr;
};

}  // namespace dirudu
