/*
 * Sets up and takes down the screen share. Loading makes a root object that outlives scene
 * changes, puts the share engine under it if there is none yet, and fills the share facade with
 * mediators, proxies and the commands for the three channel message topics. Unloading empties and
 * drops that facade before the root is destroyed. The analytics call stands apart from both and
 * works from the share engine's state at that moment.
 */
#include "apps/share/ScreenShareModule.h"

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/BicycleIMCommand.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/home/ThirdViewIMCommand.h"
#include "apps/share/home/WebIMCommand.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/ui/ShareTemplates.h"
#include "engine/templates/Templates.h"
#include "apps/share/signals/ShareIMMediator.h"
#include "apps/share/signals/ShareIMProxy.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "framework/account/AccountManager.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

void ScreenShareModule::DataAnalysis(const std::string& url) {
    if (url.empty()) return;
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // The null test comes first because the other two go through the pointer. A guest in the room
    // fails the last test and reports nothing.
    if (!share || !share->InRoom() || !share->IsHomeowner()) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle bundle;
        bundle.SetValue("channel_name", share->ChannelName()).SetValue("share_url", url);
        analytics->LogEvent("vezaruvuzer_share_url", &bundle);
    }
}

void ScreenShareModule::OnLoad() {
    root = engine::Templates::Exists(ShareTemplates::RootScreenShare) ? engine::Templates::Instantiate(ShareTemplates::RootScreenShare)
                                                                      : nullptr;
    // When the template is absent or gives no object, a bare one stands in, so root is set for the
    // calls below and for the engine placed under it.
    if (!root) root = engine::SceneObject::Create(ShareTemplates::RootScreenShare);
    root->SetName(ShareTemplates::RootScreenShare);
    engine::Object::DontDestroyOnLoad(root);
    engine::Debug::Log("[ScreenShareModule] OnLoad");
    // The share engine is the scene's one channel object: placed here with the share feature.
    if (!AgoraEngine::Instance()) engine::SceneObject::Create("AgoraEngine", root->transform())->AddComponent<AgoraEngine>();
    // The share state and the signals, found by their names on the share facade.
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    // The share-kind mediators first: the share mediator looks them up.
    facade->RegisterMediator(std::make_shared<ShareIMMediator>());
    facade->RegisterMediator(std::make_shared<ScreenShareWebMediator>());
    facade->RegisterMediator(std::make_shared<ShareBicycleMediator>());
    facade->RegisterMediator(std::make_shared<ScreenShareMediator>());
    // The proxies come after the mediators, so a mediator cannot count on them while it is being
    // registered. It has to look them up when needed and allow for null, as ScreenShareWebMediator
    // does with ScreenShareProxy.
    facade->RegisterProxy(std::make_shared<ScreenShareProxy>());
    facade->RegisterProxy(std::make_shared<ShareIMProxy>());
    facade->RegisterCommand<WebIMCommand>(Topic::IM_WEB_CHANNEL_MSG);
    facade->RegisterCommand<BicycleIMCommand>(Topic::IM_BICYCLE_CHANNEL_MSG);
    facade->RegisterCommand<ThirdViewIMCommand>(Topic::IM_THIRD_CHANNEL_MSG);
    RiskControl::Initialize(facade);
}

void ScreenShareModule::OnUnload() {
    engine::Debug::Log("[ScreenShareModule] OnUnload");
    // Without a core under this key the facade part is skipped; the root and account steps below
    // run either way.
    if (mvc::Facade::HasCore("ScreenShareModule")) {
        std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance("ScreenShareModule");
        // Mediators go before proxies, so the proxies are still registered while the mediators are
        // taken out. The core is dropped last.
        facade->RemoveMediator(ScreenShareWebMediator::NAME);
        facade->RemoveMediator(ShareBicycleMediator::NAME);
        facade->RemoveMediator(ScreenShareMediator::NAME);
        facade->RemoveMediator(ShareIMMediator::NAME);
        facade->RemoveProxy(ShareIMProxy::NAME);
        facade->RemoveProxy(ScreenShareProxy::NAME);
        facade->RemoveCommand(Topic::IM_BICYCLE_CHANNEL_MSG);
        facade->RemoveCommand(Topic::IM_WEB_CHANNEL_MSG);
        facade->RemoveCommand(Topic::IM_THIRD_CHANNEL_MSG);
        mvc::Facade::RemoveCore("ScreenShareModule");
    }
    // Takes along the share engine if OnLoad placed it under this root.
    if (root) engine::Object::Destroy(root);
    root = nullptr;
    AccountManager::Instance().Release();
}

}  // namespace dirudu
