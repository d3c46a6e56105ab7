#pragma once

namespace dirudu {

// The application's two scenes, in build order: the loading scene (index 0), with the SDK's
// objects and the start-up component, and the main scene (index 1), the home centre and the main
// object (MainScene). Registrations belong to the running host; register the templates of
// StartupTemplates and MainScene first.
class StartupScenes {
public:
    static constexpr const char* LoadingSceneName = "LoadingScene";
    static constexpr const char* MainSceneName = "MainScene";

    // False (logged) when the scenes cannot take build indices 0 and 1.
    static bool Register();
};

}  // namespace dirudu
