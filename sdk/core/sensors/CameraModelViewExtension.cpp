/*
 * Attaches the gray-camera proxy that the factory hands out to a view and registers the view with
 * it.
 */
#include "sdk/core/sensors/CameraModelViewExtension.h"

#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/NativeCameraProxy.h"
#include "sdk/core/sensors/CameraProxyFactoryExtension.h"

namespace dirudu {

void CameraModelViewExtension::CreateGrayCameraProxy(CameraModelView& modelview, NativeGrayEye eye) {
    // Keeps a repeated call from registering the view twice.
    if (modelview.NativeCameraProxy()) return;
    modelview.SetNativeCameraProxy(CameraProxyFactoryExtension::CreateGrayCameraProxy(eye));
    modelview.NativeCameraProxy()->Regist(&modelview);
}

}  // namespace dirudu
