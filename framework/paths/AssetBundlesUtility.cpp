/*
 * Maps the running platform to the folder name of its asset bundles; the editor and the player of
 * one desktop system share a name.
 */
#include "framework/paths/AssetBundlesUtility.h"

#include "engine/app/Application.h"

namespace dirudu {

std::string AssetBundlesUtility::GetPlatformName() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return "Android";
        case engine::RuntimePlatform::IPhonePlayer: return "iOS";
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::WindowsEditor: return "StandaloneWindows";
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::OSXEditor: return "StandaloneOSX";
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::LinuxEditor: return "StandaloneLinux64";
    }
    // Taken for a platform that no case lists. The switch has no default label, which lets a
    // compiler warn when an enumerator is left out.
    return "StandaloneLinux64";
}

}  // namespace dirudu
