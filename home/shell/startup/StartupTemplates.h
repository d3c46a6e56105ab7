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

    // The scene's phone screen: the engine draws it (the on-screen controller and the phone panel
    // "PhonePanelCanvas" under the virtual displayer, with their camera) when true; otherwise it is
    // the Android side's controller view. Set by the application, before the loading scene, from
    // the phone model it runs on.
    static inline bool PhoneScreenDrawnByEngine = false;

    static void RegisterTemplates();
};

}  // namespace dirudu
