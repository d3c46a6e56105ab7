#include "home/shell/main/MainScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/messages/MessageDing.h"
#include "home/dialogs/monitors/LaserLostMonitor.h"
#include "home/dialogs/monitors/MonitorMediator.h"
#include "home/dialogs/monitors/TrackingMediator.h"
#include "home/dialogs/tutorial/TutorialMediator.h"
#include "home/icons/IconPageView.h"
#include "home/icons/bundles/IconBundleSaveMediator.h"
#include "home/icons/pages/PageTemplates.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/HomeModule.h"
#include "home/shell/main/Main.h"
#include "home/shell/main/MainMenuView.h"
#include "home/shell/startup/StartupScenes.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

void MainScene::Build() {
    engine::Ref<engine::SceneObject> homeObject = engine::SceneObject::Create(HomeCenterObjectName);
    engine::Ref<HomeCenter> home = homeObject->AddComponent<HomeCenter>();
    // The device, laser-lost and tracking watches of the home.
    homeObject->AddComponent<MonitorMediator>();
    homeObject->AddComponent<LaserLostMonitor>();
    homeObject->AddComponent<TrackingMediator>();
    engine::Ref<engine::SceneObject> menuObject = engine::SceneObject::Create("MainMenuView", homeObject->transform());
    home->m_HomeMenu = menuObject->AddComponent<MainMenuView>();
    home->m_HomeMenu->menuPanel = menuObject->transform();
    // The home menu's icon page view, with the status bar under it, below the line of sight.
    engine::Ref<engine::SceneObject> pages = engine::SceneObject::Create(IconPageViewName, menuObject->transform());
    pages->transform()->SetLocalPosition(IconPageViewPosition);
    // The pages' cylinder is centred on the wearer, in front of the wall's middle columns.
    if (engine::Templates::Exists(PageTemplates::PAGE_VIEW))
        if (engine::Ref<engine::SceneObject> cylinder = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW, pages->transform()))
            cylinder->transform()->SetLocalPosition(IconPagesCylinderPosition);
    pages->AddComponent<IconPageView>();
    // The save group of the open windows stands right of the status bar.
    engine::Ref<IconBundleSaveMediator> bundles = pages->AddComponent<IconBundleSaveMediator>();
    bundles->anchor = engine::SceneObject::Create("BundleSaveAnchor", pages->transform())->transform();
    bundles->anchor->SetLocalPosition(BundleSaveGroupPosition);
    if (engine::Templates::Exists(MessageDing::TEMPLATE))
        if (engine::Ref<engine::SceneObject> bell = engine::Templates::Instantiate(MessageDing::TEMPLATE, pages->transform()))
            bell->transform()->SetLocalPosition(MessageBellPosition);
    // The home panel is the frame module's, made by the loading scene and kept across scenes; the
    // home centre takes it up when it starts.
    engine::SceneObject::Create(StartupScenes::MainObjectName)->AddComponent<Main>();
    // The parent of the tutorial's panel, dots, tips, phone picture and guides.
    engine::SceneObject::Create(TutorialMediator::RootName);
}

void MainScene::RegisterTemplates() {
    engine::Templates::Register(HomeModule::HomeSettingsPanelTemplate, [] {
        engine::Ref<engine::SceneObject> panel = engine::SceneObject::Create("HomeSettingsPanel");
        panel->AddComponent<CameraSmoothFollow>();
        engine::SceneObject::Create("Panel", panel->transform());
        return panel;
    });
    engine::Templates::Register(HomeModule::ScanViewTemplate, [] {
        engine::Ref<engine::SceneObject> view = engine::SceneObject::Create("ScanView");
        engine::SceneObject::Create("Panel", view->transform());
        return view;
    });
}

}  // namespace dirudu
