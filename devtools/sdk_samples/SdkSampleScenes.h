#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The SDK's sample scenes, each started by name in place of the loading scene: their view
// templates and the builders of their objects.
class SdkSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* CubeItem = "SdkSamples/AnchorItemCube";
    static constexpr const char* SphereItem = "SdkSamples/AnchorItemSphere";
    static constexpr const char* TrackingImageVisualizer = "SdkSamples/TrackingImageVisualizer";
    static constexpr const char* AnchorModel = "SdkSamples/AnchorModel";
    static constexpr const char* OffLineMappingScene = "OffLineMappingExample";
    static constexpr const char* PointCloudMeshScene = "PointCloudMeshExample";

    // The scenes by name, with what builds their objects (the SDK's start-up objects excluded).
    static const std::vector<Scene>& Scenes();
    // The templates the scenes clone. Needs the running host.
    static void RegisterTemplates();
    // Image tracking of the glasses' sample database in the scene's session configurations.
    static void EnableImageTracking();
};

}  // namespace dirudu
