#pragma once

namespace dirudu {

// The main scene's content: the home centre's object (the home centre, the main menu view and
// the settings listener's place; the parent of the windows and home panels) and the main object,
// whose start builds the home. Also the two home-level panel templates the home module places.
// Registrations belong to the running host.
class MainScene {
public:
    static constexpr const char* HomeCenterObjectName = "HomeCenter";

    // Builds the content into the scene being loaded.
    static void Build();
    // "HomeSettings/HomeSettingsPanel" (a panel that follows the head) and "ScanView": small
    // panels whose insides their features fill.
    static void RegisterTemplates();
};

}  // namespace dirudu
