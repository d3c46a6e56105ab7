#pragma once

namespace dirudu {

// Where a ride was started from.
enum class OpenBicycleType { APP_ICON = 0 };

// The riding application's analytics events.
class BicycleAnalysis {
public:
    static constexpr const char* EVENT_OPEN = "vezaruvuzer_bicycle_open";
    static constexpr const char* EVENT_CLOSE = "vezaruvuzer_bicycle_close";

    // "vezaruvuzer_bicycle_open" with "from"; nothing without analytics.
    static void OpenBicycle(OpenBicycleType from);
    // "vezaruvuzer_bicycle_close" with the ride's "duration" in whole seconds.
    static void CloseBicycle(float seconds);
};

}  // namespace dirudu
