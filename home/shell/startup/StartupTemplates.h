#pragma once

namespace dirudu {

// The view templates of the loading scene: the SDK's three scene objects and the opening video's
// overlay. They belong to the running host.
class StartupTemplates {
public:
    static constexpr const char* SlamAndRendererObj = "ZVSDKSlamAndRendererObj";
    static constexpr const char* InputObj = "ZVSDKInputObj";
    static constexpr const char* VirtualDisplayObj = "ZVSDKVirtualDisplayObj";

    // The opening screen lies this far in front of the overlay's origin.
    static constexpr float ScreenDistance = 1.0f;

    static void RegisterTemplates();
};

}  // namespace dirudu
