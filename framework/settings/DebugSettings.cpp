#include "framework/settings/DebugSettings.h"

#include "foundation/text/StringUtility.h"
#include "framework/settings/RunScoped.h"

namespace dirudu {
namespace {

struct Statics {
    bool disableLowBatteryQuit = false;
    std::optional<bool> webViewUseMobileUserAgent;
    bool webContentVirtualDisplay = false;
};

Statics& S() {
    static RunScoped<Statics> s_Statics;
    return s_Statics.Get();
}

}  // namespace

bool& DebugSettings::disableLowBatteryQuit() { return S().disableLowBatteryQuit; }
std::optional<bool>& DebugSettings::webViewUseMobileUserAgent() { return S().webViewUseMobileUserAgent; }
bool& DebugSettings::webContentVirtualDisplay() { return S().webContentVirtualDisplay; }

std::vector<MarkedSetting> DebugSettings::MarkedProperties() {
    return {
        {FileSettingsProviderAttribute("disableLowBatteryQuit"), &S().disableLowBatteryQuit},
        {FileSettingsProviderAttribute("webViewUseMobileUserAgent"), &S().webViewUseMobileUserAgent},
        {FileSettingsProviderAttribute("WebContentVirtualDisplay"), &S().webContentVirtualDisplay},
        {FileSettingsProviderAttribute("antiAliasing"), &antiAliasing},
        {FileSettingsProviderAttribute("renderResolutionScale"), &renderResolutionScale},
        {FileSettingsProviderAttribute("displayRenderFrameRate"), &displayRenderFrameRate},
        {FileSettingsProviderAttribute("displayResolutionScale"), &displayResolutionScale},
        {FileSettingsProviderAttribute("enableProfiler"), &enableProfiler},
        {FileSettingsProviderAttribute("enableDebugView"), &enableDebugView},
        {FileSettingsProviderAttribute("forceStartTutorial"), &forceStartTutorial},
        {FileSettingsProviderAttribute("enableVideoPlayer"), &enableVideoPlayer},
        {FileSettingsProviderAttribute("developerAccessCode"), &developerAccessCode},
    };
}

std::string DebugSettings::ToString() const {
    return StringUtility::Format(
        "renderResolutionScale:{0} displayRenderFrameRate:{1} displayResolutionScale:{2} enableDebugView:{3} "
        "enableProfiler：{4}",
        {renderResolutionScale, displayRenderFrameRate, displayResolutionScale, enableDebugView, enableProfiler});
}

}  // namespace dirudu
