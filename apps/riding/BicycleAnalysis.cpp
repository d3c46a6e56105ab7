#include "apps/riding/BicycleAnalysis.h"

#include <cmath>
#include <cstdint>

#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu {

void BicycleAnalysis::OpenBicycle(OpenBicycleType from) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle bundle;
    bundle.SetValue<std::string>("from", from == OpenBicycleType::APP_ICON ? "APP_ICON" : "");
    analytics->LogEvent(EVENT_OPEN, &bundle);
}

void BicycleAnalysis::CloseBicycle(float seconds) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle bundle;
    bundle.SetValue<std::int64_t>("duration", static_cast<std::int64_t>(std::lround(std::max(seconds, 0.0f))));
    analytics->LogEvent(EVENT_CLOSE, &bundle);
}

}  // namespace dirudu
