#pragma once

#include <memory>
#include <string>

namespace dirudu {

class NativeCameraProxy;

// The camera proxies of the process by camera identifier, so that every view of one camera shares
// its stream. Any thread: native capture callbacks look their proxy up here.
class CameraProxyFactory {
public:
    // The colour camera's proxy (ZVRgbCamera::ID), made and registered on first use.
    static std::shared_ptr<NativeCameraProxy> CreateRGBCameraProxy();
    // The proxy registered under id, or null.
    static std::shared_ptr<NativeCameraProxy> GetInstance(const std::string& id);
    // Sets or replaces the entry.
    static void RegistCameraProxy(const std::string& id, std::shared_ptr<NativeCameraProxy> proxy);
    // Forgets every proxy, as at process start: for fixtures that run many cameras in one process.
    static void Clear();
};

}  // namespace dirudu
