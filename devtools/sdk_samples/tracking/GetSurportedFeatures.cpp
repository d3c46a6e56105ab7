/*
 * Polls until the glasses answer, then logs one line with the device type and ten feature flags.
 * Start launches the coroutine, which calls Report once a frame; an empty string is its only sign
 * to try again, so the first full report is logged and ends it.
 */
#include "devtools/sdk_samples/tracking/GetSurportedFeatures.h"

#include <exception>

#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVDeviceType.h"

namespace dirudu {

std::string GetSurportedFeatures::Report() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device || !device->IsAvailable()) return {};
    try {
        bool supported[10] = {};
        // Feature values run from 1 to 10 but the array from 0, so feature 1 lands in supported[0]
        // and prints at {0}.
        for (int feature = 1; feature <= 10; ++feature)
            supported[feature - 1] = device->IsFeatureSupported(static_cast<ZVSupportedFeature>(feature));
        return StringUtility::Format(
            "deviceType:{10}, tracking_six_dof:{0} tracking_three_dof:{1} tracking_plane_horizontal:{2} "
            "tracking_plane_vertical:{3}tracking_imagetracking:{4} controller_three_dof:{5} controller_six_dof:{6} "
            "glasses_wearing_status:{7} handtracking:{8} rgbcamera:{9}",
            {supported[0], supported[1], supported[2], supported[3], supported[4], supported[5], supported[6],
             supported[7], supported[8], supported[9], ToString(device->GetDeviceType())});
    } catch (const std::exception& error) {
        // The glasses went between the check and the queries.
        ZVDebugger::Warning("[GetSurportedFeatures] {0}", error.what());
        // A failed query gives the same empty result as absent glasses, so LogWhenAvailable asks
        // again on the next frame.
        return {};
    }
}

void GetSurportedFeatures::Start() { StartCoroutine(LogWhenAvailable()); }

engine::Routine GetSurportedFeatures::LogWhenAvailable() {
    std::string report;
    while ((report = Report()).empty()) co_await engine::NextFrame{};
    ZVDebugger::Info(report);
}

}  // namespace dirudu
