#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The tracking-mode, session and head-following sample scenes, each started by name in place of
// the loading scene, and the tips they clone.
class TrackingSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* ChangeModeScene = "Tracking-ChangeMode";
    static constexpr const char* HeadFollowScene = "Tracking-HeadFollow";
    static constexpr const char* SlamProviderScene = "Tracking-SlamProvider";
    // The layer the tracking tips are drawn on while the eyes see nothing else.
    static constexpr int TipsLayer = 28;

    static const std::vector<Scene>& Scenes();
    // Needs the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
