#pragma once

#include "engine/math/Vector3.h"

namespace dirudu {

// The application's two scenes, in build order: the loading scene (index 0), with the SDK's
// objects and the start-up component, and the main scene (index 1), for now one empty root
// object that the home fills and the icon page view that carries the status bar. Registrations belong to the running host; register the templates
// of StartupTemplates first.
class StartupScenes {
public:
    static constexpr const char* LoadingSceneName = "LoadingScene";
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr const char* MainObjectName = "Main";
    static constexpr const char* IconPageViewName = "IconPageView";
    // In the world, metres: the bar's 1.4 m lie 2.5 m ahead, a little below the eyes.
    static constexpr engine::Vector3 IconPageViewPosition{0.0f, -0.3f, 2.5f};

    // False (logged) when the scenes cannot take build indices 0 and 1.
    static bool Register();
};

}  // namespace dirudu
