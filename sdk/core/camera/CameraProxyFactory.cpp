#include "sdk/core/camera/CameraProxyFactory.h"

#include <map>
#include <mutex>

#include "sdk/core/camera/NativeCameraProxy.h"
#include "sdk/core/camera/ZVRgbCamera.h"

namespace dirudu {

namespace {

struct Registry {
    std::mutex Lock;
    std::map<std::string, std::shared_ptr<NativeCameraProxy>> m_CameraControllerDict;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::shared_ptr<NativeCameraProxy> CameraProxyFactory::CreateRGBCameraProxy() {
    // Views are made on the main thread; the lock keeps two makers from making two cameras. The
    // camera is made outside the registry's lock, which its image callback takes.
    static std::mutex s_Lock;
    std::lock_guard lock(s_Lock);
    if (std::shared_ptr<NativeCameraProxy> proxy = GetInstance(ZVRgbCamera::ID)) return proxy;
    auto proxy = std::make_shared<ZVRgbCamera>();
    RegistCameraProxy(ZVRgbCamera::ID, proxy);
    return proxy;
}

std::shared_ptr<NativeCameraProxy> CameraProxyFactory::GetInstance(const std::string& id) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    auto found = registry.m_CameraControllerDict.find(id);
    return found == registry.m_CameraControllerDict.end() ? nullptr : found->second;
}

void CameraProxyFactory::RegistCameraProxy(const std::string& id, std::shared_ptr<NativeCameraProxy> proxy) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Lock);
    registry.m_CameraControllerDict[id] = std::move(proxy);
}

void CameraProxyFactory::Clear() {
    std::map<std::string, std::shared_ptr<NativeCameraProxy>> gone;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.Lock);
        gone.swap(registry.m_CameraControllerDict);
    }
}

}  // namespace dirudu
