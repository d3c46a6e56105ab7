#include "ui/bundles/Utility.h"

#include "engine/app/Application.h"

namespace dirudu::AssetBundles {

std::string Utility::GetPlatformName() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::OSXPlayer: return "OSX";
        case engine::RuntimePlatform::WindowsPlayer: return "Windows";
        default: return {};
    }
}

}  // namespace dirudu::AssetBundles
