#pragma once

namespace dirudu {

// The riding application's names: its entry, its commands and the continents' text keys.
struct ConstantData {
    static constexpr const char* PackageName = "BicycleWidgetContent";
    static constexpr const char* AppLabel = "Cycling";
    static constexpr const char* Commond_ShowContinentPath = "ShowContinentPath";
    static constexpr const char* Commond_RotateEarth = "RotateEarth";
    static constexpr const char* Command_DataInitComplete = "DataInitComplete";
    static constexpr const char* Command_ReadyToRide = "ReadyToRide";
    static constexpr const char* Command_BackToHomePage = "BackToHomePage";
    static constexpr const char* Command_StartRide = "StartRide";
    static constexpr const char* Command_RideComplete = "RideComplete";
    static constexpr const char* Command_ExitApp = "ExitApp";
    static constexpr const char* Command_MoveApp = "MoveApp";
    // Followed by the lower-cased continent key.
    static constexpr const char* ContinentKey = "bicycle_continent_";
};

// A continent's point on the globe; it carries nothing yet.
struct ContinentPointData {};

}  // namespace dirudu
