#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The overlay samples' scenes, each started by name in place of the loading scene: the video
// player on an external-surface overlay, the web overlay item and the engine's video through a
// texture overlay; with the templates they clone.
class OverlaySampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    // An inactive object 2 m ahead, 1.07 m x 0.6 m, with an external-surface ZVOverlay of 1920 x 1080.
    static constexpr const char* VideoOverlay = "SdkSamples/VideoOverlay";
    // An inactive web overlay item of the overlay samples' page on such an overlay, which the
    // laser touches, with a close button below it.
    static constexpr const char* WebOverlay = "SdkSamples/WebOverlayItem";

    // The scenes by name, with what builds their objects (the SDK's start-up objects excluded).
    static const std::vector<Scene>& Scenes();
    // The templates the scenes clone. Needs the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
