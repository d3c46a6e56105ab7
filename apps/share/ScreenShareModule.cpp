#include "apps/share/ScreenShareModule.h"

#include <memory>

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "mvc/Facade.h"

namespace dirudu {

void ScreenShareModule::DataAnalysis(const std::string& url) {
    // Only a hosted channel reports its shared pages, and the engine never joins one.
    (void)url;
}

void ScreenShareModule::OnLoad() {
    engine::Debug::Log("[ScreenShareModule] OnLoad");
    std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(NAME);
    facade->RegisterMediator(std::make_shared<ScreenShareMediator>());
    facade->RegisterMediator(std::make_shared<ScreenShareWebMediator>());
    if (!AgoraEngine::Instance()) {
        m_EngineObject = engine::SceneObject::Create("AgoraEngine");
        m_EngineObject->AddComponent<AgoraEngine>();
    }
}

void ScreenShareModule::OnUnload() {
    engine::Debug::Log("[ScreenShareModule] OnUnload");
    if (mvc::Facade::HasCore(NAME)) {
        std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance(NAME);
        facade->RemoveMediator(ScreenShareMediator::NAME);
        facade->RemoveMediator(ScreenShareWebMediator::NAME);
    }
    if (m_EngineObject) engine::Object::Destroy(m_EngineObject);
    m_EngineObject = {};
}

}  // namespace dirudu
