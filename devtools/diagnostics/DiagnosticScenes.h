#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The developer tools' small diagnostic scenes, started by name in place of the loading scene
// (`dirudu --scene NAME`): the key-value store's check, the JSON checks, the glasses preview and
// the messaging console, the module framework's samples, the asset loads from bundles, the
// application-list request and the observer's room link, the input diagnostics, the audio, language and theme samples, and the
// first-person share prototype.
class DiagnosticScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* DATA_PERSISTENCE_SCENE = "DataPersistenceExample";
    static constexpr const char* JSON_SCENE = "JsonDiagnostics";
    static constexpr const char* GLASSES_PREVIEW_SCENE = "GlassesPreviewTest";
    static constexpr const char* TEST_MODULES_SCENE = "TestModules";
    static constexpr const char* APPS_PULL_SCENE = "TestRURirAppsPull";
    static constexpr const char* PHOTON_SCENE = "TestPhoton";
    static constexpr const char* SERVICE_TEST_SCENE = "ServiceTest";
    static constexpr const char* TEMP_INPUT_SCENE = "TempInput";
    static constexpr const char* RAYCAST_POLYGON_SCENE = "RaycastPolygonDemo";
    static constexpr const char* TUTORIAL_SCENE = "TutorialExample";
    static constexpr const char* SHARE_PROTOTYPE_SCENE = "ScreenShareDemo";
    static constexpr const char* INPUT_FIELD_SCENE = "TestInputField";
    static constexpr const char* MASK_SCENE = "TestMask";
    static constexpr const char* XYZ_SCENE = "ControllXYZTest";

    static const std::vector<Scene>& Scenes();
};

}  // namespace dirudu
