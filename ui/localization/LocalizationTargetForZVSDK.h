#pragma once

#include "ui/localization/LocalizationTargetBehaviour.h"

namespace dirudu {

// Keeps the glasses SDK's tip texts (disconnect, version mismatch, tracking-mode switch and
// unknown error) in the current language: registered while enabled, it rewrites them once per
// language change.
class LocalizationTargetForZVSDK : public LocalizationTargetBehaviour {
public:
    static constexpr const char* GlassesDisconnectKey = "sdk_glasses_disconnect_error";
    static constexpr const char* SdkVersionMismatchKey = "sdk_glasses_version_mismatch_error";
    static constexpr const char* TrackingModeSwitchKey = "tip_tracking_switching_mode";
    static constexpr const char* UnknowErrorKey = "sdk_glasses_unknow_error";

    void Onlocalization() override;
};

}  // namespace dirudu
