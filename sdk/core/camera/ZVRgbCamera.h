#pragma once

#include <cstdint>

#include "sdk/core/camera/NativeCameraProxy.h"

namespace dirudu {

// The proxy of the glasses' colour camera, registered under ID, over the native RGB camera: each
// native image becomes one queued frame record stamped with the glasses' clock.
class ZVRgbCamera : public NativeCameraProxy {
public:
    static constexpr const char* ID = "ZVRgbCamera";

    // A new native RGB camera as provider (in the editor one without a camera); the camera exists
    // from here on.
    ZVRgbCamera();

    // The RGB camera's device resolution.
    NativeResolution Resolution() const override;
    // The base's, then the image callback.
    void Initialize() override;
    // The library's thread: the image's bytes into a queued record; the image is destroyed.
    void UpdateFrame(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata) override;

    // The native image callback: finds the proxy under ID and lets it read the image.
    static void OnImageCallback(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata);
};

}  // namespace dirudu
