#include "home/shell/main/MainScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "framework/settings/Constant.h"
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
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/hands/ZVHandCapsuleVisual.h"
#include "sdk/input/hands/ZVHandPointer.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "sdk/input/laser/PointerVisuals.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

void OnLayer(const engine::Ref<engine::Transform>& root, int layer) {
    root->sceneObject()->SetLayer(layer);
    for (int i = 0; i < root->childCount(); ++i) OnLayer(root->GetChild(i), layer);
}

// The AR scanner: the frame drawn round the laser's cursor with its moving scan line, and the
// orthographic scan camera behind the frame, which covers what the frame holds (its 0.27 m at
// scale 1) and, hidden with the frame, draws only while a scan runs. The frame is drawn with the
// laser's pieces, on a layer the scan camera leaves out.
engine::Ref<engine::SceneObject> BuildScanView() {
    engine::Ref<engine::SceneObject> view = engine::SceneObject::Create("ScanView");
    engine::SceneObject::Create("Panel", view->transform());
    engine::Ref<engine::SceneObject> border = engine::SceneObject::Create("ScanBorder", view->transform());
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("ScanFrame", border->transform(), {MainScene::ScanFrameSize, MainScene::ScanFrameSize});
    const float half = MainScene::ScanFrameSize / 2.0f, edge = 6.0f;
    const engine::Color white(1, 1, 1, 0.9f);
    notices::Panel("Top", canvas->transform(), {0, half}, {MainScene::ScanFrameSize, edge}, white);
    notices::Panel("Bottom", canvas->transform(), {0, -half}, {MainScene::ScanFrameSize, edge}, white);
    notices::Panel("Left", canvas->transform(), {-half, 0}, {edge, MainScene::ScanFrameSize}, white);
    notices::Panel("Right", canvas->transform(), {half, 0}, {edge, MainScene::ScanFrameSize}, white);
    engine::Ref<engine::Transform> bar =
        notices::Panel("ScanBar", canvas->transform(), {0, 0}, {MainScene::ScanFrameSize - 20, 4}, engine::Color(0.3f, 0.85f, 1, 0.9f))
            ->transform();
    bar->SetLocalPosition(engine::Vector3(0, 70, -100));
    OnLayer(canvas->transform(), Constant::LaserLineLayer);

    engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("ScanCamera", border->transform());
    cameraObject->transform()->SetLocalPosition(engine::Vector3(0, 0, -MainScene::ScanCameraBack));
    engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(ScanManager::OrthographicSizePerScale);
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(30.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(1, 1, 1, 1));
    camera->SetCullingMask(~(1 << Constant::LaserLineLayer));
    camera->SetAllowMSAA(false);

    engine::Ref<ScanManager> scanner = view->AddComponent<ScanManager>();
    scanner->scanCamera = camera;
    scanner->imgBorder = border;
    scanner->imgBar = bar;
    return view;
}

// A hand's laser and its drawn skeleton for hand input, under the unturned hands object: the hand
// pointer places its laser at the hand's pointer pose and shows it only while hand tracking runs
// and the hand can point; the skeleton follows the hand's joints and hides while it is not tracked.
// The laser passes through the icon pages' area box to the wall, as the controller's does.
void BuildHand(const engine::Ref<engine::Transform>& parent, HandEnum hand, const char* pointerName, const char* raycasterName,
               const char* visualName) {
    engine::Ref<engine::SceneObject> pointerObject = engine::SceneObject::Create(pointerName, parent);
    engine::Ref<engine::SceneObject> raycasterObject = engine::SceneObject::Create(raycasterName, pointerObject->transform());
    raycasterObject->SetActive(false);
    engine::Ref<ZVPointerRaycaster> raycaster = raycasterObject->AddComponent<ZVPointerRaycaster>();
    raycaster->m_MaskType = MaskTypeEnum::Exclusive;
    raycaster->m_Mask = 1 << Constant::PageTrigger;
    PointerVisuals::Attach(raycaster, PointerVisuals::FlexLaserPath);
    PointerVisuals::Attach(raycaster, PointerVisuals::BrightLaserReticlePath);
    pointerObject->SetActive(false);
    engine::Ref<ZVHandPointer> pointer = pointerObject->AddComponent<ZVHandPointer>();
    pointer->handEnum = hand;
    pointer->raycaster = raycaster;
    pointerObject->SetActive(true);
    engine::SceneObject::Create(visualName, parent)->AddComponent<ZVHandCapsuleVisual>()->handEnum = hand;
}

}  // namespace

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
        if (engine::Ref<engine::SceneObject> cylinder = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW, pages->transform())) {
            cylinder->transform()->SetLocalPosition(IconPagesCylinderPosition);
            PageTemplates::SetPageWidth(cylinder, IconPageWidth);
        }
    const engine::Ref<engine::Transform> barAnchor = engine::SceneObject::Create(StatusBarAnchorName, pages->transform())->transform();
    barAnchor->SetLocalPosition(StatusBarAnchorPosition);
    barAnchor->SetLocalScale(engine::Vector3::one * StatusBarScale);
    pages->AddComponent<IconPageView>()->m_StatusBarAnchor = barAnchor;
    // The save group of the open windows stands right of the status bar.
    engine::Ref<IconBundleSaveMediator> bundles = pages->AddComponent<IconBundleSaveMediator>();
    bundles->anchor = engine::SceneObject::Create("BundleSaveAnchor", barAnchor)->transform();
    bundles->anchor->SetLocalPosition(BundleSaveGroupPosition);
    if (engine::Templates::Exists(MessageDing::TEMPLATE))
        if (engine::Ref<engine::SceneObject> bell = engine::Templates::Instantiate(MessageDing::TEMPLATE, barAnchor))
            bell->transform()->SetLocalPosition(MessageBellPosition);
    // The home panel is the frame module's, made by the loading scene and kept across scenes; the
    // home centre takes it up when it starts.
    engine::SceneObject::Create(MainObjectName)->AddComponent<Main>();
    engine::Ref<engine::SceneObject> hands = engine::SceneObject::Create(HandsObjectName);
    BuildHand(hands->transform(), HandEnum::RightHand, "RightHandPointer", "RightHandRaycaster", "RightHandVisual");
    BuildHand(hands->transform(), HandEnum::LeftHand, "LeftHandPointer", "LeftHandRaycaster", "LeftHandVisual");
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
    engine::Templates::Register(HomeModule::ScanViewTemplate, BuildScanView);
}

}  // namespace dirudu
