#include "sdk/core/sensors/CameraProxyFactoryExtension.h"

#include <mutex>

#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/sensors/ZVGrayCamera.h"

namespace dirudu {

std::shared_ptr<NativeCameraProxy> CameraProxyFactoryExtension::CreateGrayCameraProxy(NativeGrayEye) {
    // Views are made on the main thread; the lock keeps two makers from making two cameras.
    static std::mutex s_Lock;
    std::lock_guard lock(s_Lock);
    std::shared_ptr<NativeCameraProxy> proxy = CameraProxyFactory::GetInstance(ZVGrayCamera::ID);
    if (proxy) return proxy;
    proxy = std::make_shared<ZVGrayCamera>();
    CameraProxyFactory::RegistCameraProxy(ZVGrayCamera::ID, proxy);
    return proxy;
}

}  // namespace dirudu
