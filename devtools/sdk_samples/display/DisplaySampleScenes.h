#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The display, focus and interaction sample scenes, each started by name in place of the loading
// scene, and the templates they clone.
class DisplaySampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* PupilDistanceScene = "Display-PupilDistance";
    static constexpr const char* RenderStandaloneScene = "Display-RenderStandalone";
    static constexpr const char* SwitchPlaneDetectScene = "Display-SwitchPlaneDetect";
    static constexpr const char* FocusScene = "Display-Focus";
    static constexpr const char* ColoredPenScene = "Display-ColoredPen";
    static constexpr const char* RecyclableToysScene = "Display-RecyclableToys";
    static constexpr const char* PenStroke = "DisplaySamples/ColoredPenStroke";

    static const std::vector<Scene>& Scenes();
    // Needs the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
