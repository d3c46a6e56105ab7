/*
 * Turns each riding action into one analytics event with a single named parameter. The public
 * methods only choose the event, the parameter and the value's type; Send does the delivery.
 */
#include "apps/riding/BicycleAnalysis.h"

#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu {

namespace {

// The system is looked up on each call, so events start to flow as soon as one exists; earlier
// ones are dropped, not queued.
template <class T>
void Send(const char* event, const char* parameter, const T& value) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr) return;
    Bundle bundle;
    bundle.SetValue<T>(parameter, value);
    analytics->LogEvent(event, &bundle);
}

}  // namespace

void BicycleAnalysis::OpenBicycle(OpenBicycleType openType) {
    // The explicit std::string makes T a string, as for the route ids, rather than a character
    // pointer. Any value other than RECOMMEND is reported as APP_ICON.
    Send(EVENT_OPEN, "from", std::string(openType == OpenBicycleType::RECOMMEND ? "RECOMMEND" : "APP_ICON"));
}

void BicycleAnalysis::CloseBicycle(float playSecond) { Send(EVENT_EXIT, "duration", static_cast<double>(playSecond)); }

void BicycleAnalysis::PreviewRoute(const std::string& id) { Send(EVENT_PREVIEW, "tour_id", id); }

void BicycleAnalysis::ClickRoute(const std::string& id) { Send(EVENT_TOUR_CLICK, "tour_id", id); }

void BicycleAnalysis::StartRiding(const std::string& id) { Send(EVENT_TOUR_START, "tour_id", id); }

void BicycleAnalysis::EndRide(EndRideType endType) {
    Send(EVENT_TOUR_END, "reason", std::string(endType == EndRideType::TOUR_END ? "TOUR_END" : "USER_STOP"));
}

void BicycleAnalysis::EndRide(float rideTimeSecond) { Send(EVENT_TOUR_END, "duration", static_cast<double>(rideTimeSecond)); }

}  // namespace dirudu
