#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The SDK's sample scenes of controller and hand input, hand drawing, and detected planes and
// images, each started by name in place of the loading scene: their view templates and the
// builders of their objects.
class HandAndTrackableSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* ControllerInfoScene = "Input-ControllerInfo";
    static constexpr const char* InteractionScene = "Input-Interaction";
    static constexpr const char* HandDrawingScene = "Input-HandDrawing";
    static constexpr const char* PlaneDetectionScene = "PlaneDetection";
    static constexpr const char* PolygonPlaneScene = "PolygonPlaneDetection";
    static constexpr const char* PlaneBoxScene = "PlaneBoxes";
    static constexpr const char* ImageTrackingScene = "ImageTracking";
    static constexpr const char* MarkerScene = "MarkerDetection";

    static constexpr const char* UserPanel = "SdkSamples/Input/UserDefinePanel";
    // The phone screen's controls of the tracking samples' model viewer.
    static constexpr const char* ModelControlsPanel = "SdkSamples/Input/ModelControlsPanel";
    static constexpr const char* HandJoint = "SdkSamples/Input/HandJoint";
    static constexpr const char* PenLine = "SdkSamples/Pens/Line";
    static constexpr const char* DetectedPlane = "SdkSamples/Planes/DetectedPlane";
    static constexpr const char* PolygonPlane = "SdkSamples/Planes/PolygonPlane";
    static constexpr const char* PlaneBox = "SdkSamples/Planes/PlaneBox";
    static constexpr const char* ImageFrame = "SdkSamples/Images/TrackingImageVisualizer";
    static constexpr const char* Marker = "SdkSamples/Images/Marker";

    // The scenes by name, with what builds their objects (the SDK's start-up objects excluded).
    static const std::vector<Scene>& Scenes();
    // The templates the scenes clone. Needs the running host.
    static void RegisterTemplates();
};

}  // namespace dirudu
