#pragma once

#include <string>

namespace dirudu {

// The riding application's analytics events, each with one parameter, sent through the current
// analytics system; nothing without one. Enumerations go as their names.
class BicycleAnalysis {
public:
    enum class OpenBicycleType { APP_ICON = 0, RECOMMEND = 1 };
    enum class EndRideType { USER_STOP = 0, TOUR_END = 1 };

    static constexpr const char* EVENT_OPEN = "vezaruvuzer_ARCycling_open";
    static constexpr const char* EVENT_EXIT = "vezaruvuzer_ARCycling_exit";
    static constexpr const char* EVENT_PREVIEW = "vezaruvuzer_ARCycling_preview";
    static constexpr const char* EVENT_TOUR_CLICK = "vezaruvuzer_ARCycling_tour_click";
    static constexpr const char* EVENT_TOUR_START = "vezaruvuzer_ARCycling_tour_start";
    static constexpr const char* EVENT_TOUR_END = "vezaruvuzer_ARCycling_tour_end";

    // "from": where the application was opened from.
    static void OpenBicycle(OpenBicycleType openType);
    // "duration": seconds the application was open.
    static void CloseBicycle(float playSecond);
    // "tour_id".
    static void PreviewRoute(const std::string& id);
    static void ClickRoute(const std::string& id);
    static void StartRiding(const std::string& id);
    // A ride's end is two events of one name: first "reason", then "duration".
    static void EndRide(EndRideType endType);
    static void EndRide(float rideTimeSecond);
};

// The name the home shell's riding window passes.
using OpenBicycleType = BicycleAnalysis::OpenBicycleType;

}  // namespace dirudu
