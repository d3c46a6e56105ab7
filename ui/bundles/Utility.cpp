/*
 * Maps the platform reported by the engine to the folder name that the repository puts into its
 * streaming-assets fallback path.
 */
#include "ui/bundles/Utility.h"

#include "engine/app/Application.h"

namespace dirudu::AssetBundles {

std::string Utility::GetPlatformName() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::OSXPlayer: return "OSX";
        case engine::RuntimePlatform::WindowsPlayer: return "Windows";
        // An editor builds the bundles of its desktop target.
        case engine::RuntimePlatform::WindowsEditor: return "StandaloneWindows";
        case engine::RuntimePlatform::OSXEditor: return "StandaloneOSX";
        case engine::RuntimePlatform::LinuxEditor: return "StandaloneLinux64";
        // An empty name leaves an empty piece in a joined path: SearchFile would give "<streaming
        // assets>//main/b" here.
        case engine::RuntimePlatform::LinuxPlayer: return {};
    }
    return {};
}

}  // namespace dirudu::AssetBundles
