#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The developer tools' small diagnostic scenes, started by name in place of the loading scene
// (`dirudu --scene NAME`): the key-value store's check, the JSON checks and the glasses preview.
class DiagnosticScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    static constexpr const char* DATA_PERSISTENCE_SCENE = "DataPersistenceExample";
    static constexpr const char* JSON_SCENE = "JsonDiagnostics";
    static constexpr const char* GLASSES_PREVIEW_SCENE = "GlassesPreviewTest";

    static const std::vector<Scene>& Scenes();
};

}  // namespace dirudu
