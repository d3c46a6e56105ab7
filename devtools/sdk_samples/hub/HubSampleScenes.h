#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The sample scenes the hub steps through that this folder builds ("HelloMR" and the camera,
// photo and recording samples), with the templates they clone: the home menu and the model
// "HelloMR" places.
class HubSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* HelloMRScene = "HelloMR";
    static constexpr const char* CameraScene = "RGBCamera";
    static constexpr const char* CameraYUVScene = "RGBCamera-YUV";
    static constexpr const char* PhotoScene = "RGBCamera-Capture";
    static constexpr const char* RecordScene = "RGBCamera-Record";
    static constexpr const char* HelloMRModel = "SdkSamples/HelloMRModel";
    static constexpr const char* DropdownItem = "SdkSamples/DropdownItem";

    static const std::vector<Scene>& Scenes();
    // The templates and the samples' shaders. Needs the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
