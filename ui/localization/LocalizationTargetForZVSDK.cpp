/*
 * Writes four localised tips into static fields of the SDK whenever the language differs from the
 * one last written.
 */
#include "ui/localization/LocalizationTargetForZVSDK.h"

#include "sdk/core/NativeConstants.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void LocalizationTargetForZVSDK::Onlocalization() {
    if (!TakeCurrentLanguage()) return;
    // Assigned without a check, so a key whose text is empty blanks its tip instead of keeping the
    // old one.
    NativeConstants::GlassesDisconnectErrorTip = Localization::GetText(GlassesDisconnectKey);
    NativeConstants::SdkVersionMismatchErrorTip = Localization::GetText(SdkVersionMismatchKey);
    ZVTrackingModeChangedListener::TRACKING_MODE_SWITCH_TIP = Localization::GetText(TrackingModeSwitchKey);
    NativeConstants::UnknowErrorTip = Localization::GetText(UnknowErrorKey);
}

}  // namespace dirudu
