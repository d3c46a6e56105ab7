#include "app/dirudu/StandaloneScenes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "home/icons/pages/ScrolleControllerExample.h"
#include "home/shell/startup/StartupTemplates.h"

namespace dirudu {
namespace {

void BuildSdkObjects() {
    for (const char* path :
         {StartupTemplates::SlamAndRendererObj, StartupTemplates::InputObj, StartupTemplates::VirtualDisplayObj})
        engine::Templates::Instantiate(path);
}

const std::vector<std::pair<std::string, std::function<void()>>>& Scenes() {
    static const std::vector<std::pair<std::string, std::function<void()>>> scenes = {
        {ScrolleControllerExample::SCENE_NAME, [] { ScrolleControllerExample::BuildScene(); }},
    };
    return scenes;
}

}  // namespace

const std::vector<std::string>& StandaloneScenes::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& scene : Scenes()) all.push_back(scene.first);
        return all;
    }();
    return names;
}

bool StandaloneScenes::Exists(const std::string& name) {
    return std::find(Names().begin(), Names().end(), name) != Names().end();
}

void StandaloneScenes::Register() {
    for (const auto& [name, build] : Scenes()) {
        engine::SceneManager::AddScene(name, [build = build](engine::Scene) {
            BuildSdkObjects();
            build();
        });
    }
}

}  // namespace dirudu
