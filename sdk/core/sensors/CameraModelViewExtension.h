#pragma once

#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

class CameraModelView;

// Gives camera views the gray cameras' proxy.
class CameraModelViewExtension {
public:
    // When the view has no proxy yet: the gray-camera proxy, with the view registered.
    static void CreateGrayCameraProxy(CameraModelView& modelview, NativeGrayEye eye);
};

}  // namespace dirudu
