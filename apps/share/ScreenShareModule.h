#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// The screen share's feature module, loaded by the home module: its facade holds the share and
// web-share mediators, and the scene has its channel engine while it is loaded.
class ScreenShareModule : public Module {
public:
    static constexpr const char* NAME = "ScreenShareModule";

    // "vezaruvuzer_share_url" while this user hosts a share channel; the engine never hosts one,
    // so nothing is sent.
    static void DataAnalysis(const std::string& url);

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    engine::Ref<engine::SceneObject> m_EngineObject;
};

}  // namespace dirudu
