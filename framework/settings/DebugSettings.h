#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/settings/BaseSettingsOf.h"

namespace dirudu {

// Switches for rendering and testing, filled from the configuration files and applied by the
// loading scene.
class DebugSettings : public BaseSettingsOf<DebugSettings> {
public:
    // Static switches (fresh for every run).
    static bool& disableLowBatteryQuit();
    static std::optional<bool>& webViewUseMobileUserAgent();
    // Web windows run their pages in web displays of the phone's web service instead of XR web
    // views ("WebContentVirtualDisplay", off).
    static bool& webContentVirtualDisplay();

    int antiAliasing = 2;
    float renderResolutionScale = 1.0f;
    int displayRenderFrameRate = 24;
    float displayResolutionScale = 0.9f;
    bool enableProfiler = false;
    bool enableDebugView = false;
    bool forceStartTutorial = false;
    bool enableVideoPlayer = false;
    // The developer keypad's eight-digit access code ("developerAccessCode"); none in the code.
    std::string developerAccessCode;

    // "renderResolutionScale:… displayRenderFrameRate:… displayResolutionScale:… enableDebugView:…
    // enableProfiler：…" (the last separator is a full-width colon).
    std::string ToString() const;

protected:
    std::vector<MarkedSetting> MarkedProperties() override;
};

}  // namespace dirudu
