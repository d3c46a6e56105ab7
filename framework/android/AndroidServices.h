#pragma once

#include <memory>

namespace dirudu {

class IAndroidNativeInterface;
class INativeSettings;
class ILaunchServiceCheck;

// Where the framework finds the Android layer's services, registered at start-up. Until one is
// registered (or after nullptr is), a stand-in takes its calls: each is logged as ignored and
// answered as off Android. Registering and reading are safe from any thread.
class AndroidServices {
public:
    static void Register(std::shared_ptr<IAndroidNativeInterface> nativeInterface);
    static void Register(std::shared_ptr<INativeSettings> settings);
    static void Register(std::shared_ptr<ILaunchServiceCheck> launchService);

    static std::shared_ptr<IAndroidNativeInterface> NativeInterface();
    static std::shared_ptr<INativeSettings> Settings();
    static std::shared_ptr<ILaunchServiceCheck> LaunchService();
};

}  // namespace dirudu
