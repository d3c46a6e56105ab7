#pragma once

#include <memory>

#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

class NativeCameraProxy;

// The gray cameras' entry in the camera-proxy registry.
class CameraProxyFactoryExtension {
public:
    // The proxy registered under ZVGrayCamera::ID, made and registered on first use. Both eyes share
    // it, whichever is asked for.
    static std::shared_ptr<NativeCameraProxy> CreateGrayCameraProxy(NativeGrayEye eye);
};

}  // namespace dirudu
