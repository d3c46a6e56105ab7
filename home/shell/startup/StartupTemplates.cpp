#include "home/shell/startup/StartupTemplates.h"

#include <memory>
#include <tuple>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/controls/Button.h"
#include "engine/video/VideoPlayer.h"
#include "framework/settings/Constant.h"
#include "home/shell/startup/OverlayEyeLayer.h"
#include "home/shell/startup/OverlaySplashScreen.h"
#include "home/shell/startup/OverlayVideoPlayer.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/config/ZVProjectConfig.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/display/ZVMultiDisplayManager.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/input/ZVButton.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/panel/PhonePanelTemplate.h"
#include "sdk/input/phone/MultiScreenController.h"
#include "engine/audio/AudioListener.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "sdk/input/laser/PointerVisuals.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "sdk/input/pointer/ZVMultScrPointerRaycaster.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerTracker.h"
#include "sdk/input/visuals/GazeTracker.h"

namespace dirudu {
namespace {

engine::Ref<engine::Transform> Child(const engine::Ref<engine::SceneObject>& parent, const char* name) {
    return engine::SceneObject::Create(name, parent->transform())->transform();
}

engine::Ref<engine::Camera> EyeCamera(const engine::Ref<engine::SceneObject>& rig, const char* name) {
    return engine::SceneObject::Create(name, rig->transform())->AddComponent<engine::Camera>();
}

// The SDK's objects are built inactive: the loading scene switches on those of the edition.

// The session on the camera rig with the head-pose tracker, its three eye cameras and the centre
// anchor; the session adds the stereo renderer to the rig when it starts. The display manager
// makes a virtual displayer of its own where the edition's virtual-display object was removed.
engine::Ref<engine::SceneObject> BuildSlamAndRenderer() {
    engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create(StartupTemplates::SlamAndRendererObj);
    engine::Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
    tracker->leftCamera = EyeCamera(rig, "LeftCamera");
    tracker->rightCamera = EyeCamera(rig, "RightCamera");
    tracker->centerCamera = EyeCamera(rig, "CenterCamera");
    tracker->centerCamera->sceneObject()->SetTag("MainCamera");
    // The wearer's ears: 3D sounds fade and pan from the head, and the recording tool finds them here.
    tracker->centerCamera->sceneObject()->AddComponent<engine::AudioListener>();
    tracker->centerAnchor = Child(rig, "CenterAnchor");
    auto config = std::make_shared<ZVSessionConfig>();
    config->ProjectConfig = std::make_shared<ZVProjectConfig>();
    // The glasses' battery, tracking and temperature notices reach the wearer.
    config->EnableNotification = true;
    engine::Ref<ZVSessionBehaviour> session = rig->AddComponent<ZVSessionBehaviour>();
    session->SessionConfig = config;
    rig->AddComponent<ZVMultiDisplayManager>();
    rig->SetActive(false);
    return rig;
}

// A pointer raycaster on its own object under an anchor. The icon pages' area box only tells
// where a press began: the pointer passes through it to the wall's frames behind.
engine::Ref<ZVPointerRaycaster> Raycaster(const engine::Ref<engine::Transform>& anchor, const char* name) {
    engine::Ref<ZVPointerRaycaster> raycaster = engine::SceneObject::Create(name, anchor)->AddComponent<ZVPointerRaycaster>();
    raycaster->m_MaskType = MaskTypeEnum::Exclusive;
    raycaster->m_Mask = 1 << Constant::PageTrigger;
    return raycaster;
}

// The input with its anchors, a laser raycaster with the home's laser and bright reticle and a
// controller tracker per hand, the gaze's raycaster and tracker, and the phone windows' laser input.
engine::Ref<engine::SceneObject> BuildInput() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(StartupTemplates::InputObj);
    engine::Ref<ControllerAnchorsHelper> anchors = root->AddComponent<ControllerAnchorsHelper>();
    anchors->m_GazePoseTrackerAnchor = Child(root, "GazePoseTrackerAnchor");
    anchors->m_RightPoseTrackerAnchor = Child(root, "RightPoseTrackerAnchor");
    anchors->m_LeftPoseTrackerAnchor = Child(root, "LeftPoseTrackerAnchor");
    anchors->m_RightModelAnchor = Child(anchors->m_RightPoseTrackerAnchor->sceneObject(), "RightModelAnchor");
    anchors->m_LeftModelAnchor = Child(anchors->m_LeftPoseTrackerAnchor->sceneObject(), "LeftModelAnchor");
    anchors->m_RightLaserAnchor = Child(anchors->m_RightPoseTrackerAnchor->sceneObject(), "RightLaserAnchor");
    anchors->m_LeftLaserAnchor = Child(anchors->m_LeftPoseTrackerAnchor->sceneObject(), "LeftLaserAnchor");
    const std::tuple<engine::Ref<engine::Transform>, engine::Ref<engine::Transform>, engine::Ref<engine::Transform>,
                     ControllerHandEnum, const char*>
        hands[] = {{anchors->m_RightPoseTrackerAnchor, anchors->m_RightModelAnchor, anchors->m_RightLaserAnchor,
                    ControllerHandEnum::Right, "RightPointerRaycaster"},
                   {anchors->m_LeftPoseTrackerAnchor, anchors->m_LeftModelAnchor, anchors->m_LeftLaserAnchor,
                    ControllerHandEnum::Left, "LeftPointerRaycaster"}};
    for (const auto& [anchor, model, laser, hand, name] : hands) {
        engine::Ref<ZVPointerRaycaster> raycaster = Raycaster(laser, name);
        raycaster->SetRelatedHand(hand);
        PointerVisuals::Attach(raycaster, PointerVisuals::FlexLaserPath);
        PointerVisuals::Attach(raycaster, PointerVisuals::BrightLaserReticlePath);
        engine::Ref<ControllerTracker> tracker = anchor->sceneObject()->AddComponent<ControllerTracker>();
        tracker->defaultHandEnum = hand;
        tracker->modelAnchor = model;
        tracker->raycaster = raycaster;
    }
    engine::Ref<ZVPointerRaycaster> gaze = Raycaster(anchors->m_GazePoseTrackerAnchor, "GazePointerRaycaster");
    PointerVisuals::Attach(gaze, PointerVisuals::LaserReticlePath);
    anchors->m_GazePoseTrackerAnchor->sceneObject()->AddComponent<GazeTracker>()->m_Raycaster = gaze;
    root->AddComponent<NativeAppInput>();
    engine::Ref<ZVInput> input = root->AddComponent<ZVInput>();
    input->m_AnchorHelper = anchors;
    root->SetActive(false);
    return root;
}

// In front of the phone screen's camera, well within the phone pointer's ray.
constexpr float PhoneCanvasDistance = 1.0f;

engine::Ref<ZVButton> ScreenButton(const engine::Ref<engine::Transform>& parent, const char* name,
                                   const engine::Vector2& position, const char* label) {
    engine::Ref<engine::Button> button = notices::TextButton(name, parent, position, {300, 90}, label);
    return button->sceneObject()->AddComponent<ZVButton>();
}

// The phone's screen drawn by the engine: the phone panel on a canvas of its own camera, whose touch
// area and app and home buttons are the on-screen controller's. The displayer renders the camera onto
// the engine's screen, which is the phone's. The phone pointer beside the camera casts the phone's
// touches into the panel; the camera is orthographic, so a touch's ray runs straight into the screen
// at the touched point, and the canvas lies within the pointer's reach.
void BuildEngineDrawnPhoneScreen(const engine::Ref<ZVVirtualDisplayer>& displayer) {
    const engine::Ref<engine::Transform> root = displayer->transform();
    engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("PhoneScreenCamera", root);
    engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetOrthographic(true);
    cameraObject->AddComponent<ZVMultScrPointerRaycaster>();
    engine::Ref<engine::SceneObject> panel = engine::Templates::Instantiate(PhonePanelTemplate::Path, root);
    if (!panel) {
        engine::Debug::LogError(std::string("[StartupTemplates] No template ") + PhonePanelTemplate::Path +
                                ": the phone screen has no controls");
        return;
    }
    engine::Ref<engine::Canvas> canvasComponent = panel->GetComponent<engine::Canvas>();
    canvasComponent->SetWorldCamera(camera);
    canvasComponent->SetPlaneDistance(PhoneCanvasDistance);
    if (!panel->GetComponent<CanvasRaycastTarget>()) panel->AddComponent<CanvasRaycastTarget>();
    if (!panel->GetComponent<engine::GraphicRaycaster>()) panel->AddComponent<engine::GraphicRaycaster>();
    engine::Ref<MultiScreenController> controller = panel->AddComponent<MultiScreenController>();
    const engine::Ref<engine::Transform> canvas = panel->transform();
    if (engine::Ref<engine::Transform> area = canvas->Find("TouchArea"))
        controller->Trigger = area->sceneObject()->AddComponent<ZVButton>();
    // Between the touch area and the panel's buttons.
    controller->App = ScreenButton(canvas, "App", {-240, -410}, "APP");
    controller->Home = ScreenButton(canvas, "Home", {240, -410}, "HOME");
    displayer->m_UICamera = camera;
    displayer->m_VirtualController = controller;
}

engine::Ref<engine::SceneObject> BuildVirtualDisplay() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(StartupTemplates::VirtualDisplayObj);
    engine::Ref<ZVVirtualDisplayer> displayer = root->AddComponent<ZVVirtualDisplayer>();
    if (StartupTemplates::PhoneScreenDrawnByEngine) BuildEngineDrawnPhoneScreen(displayer);
    root->SetActive(false);
    return root;
}

// The screen quad in front, the player, and one compositor layer per eye on the screen, so the
// layers take the screen's pose and size.
engine::Ref<engine::SceneObject> BuildOverlaySplashScreen() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(OverlaySplashScreen::TemplatePath);
    engine::Ref<engine::SceneObject> playerObject = engine::SceneObject::Create("OverlayVideoPlayer", root->transform());
    engine::Ref<engine::VideoPlayer> media = playerObject->AddComponent<engine::VideoPlayer>();
    media->SetPlayOnAwake(false);
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("MoiveScreen", playerObject->transform());
    screen->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, StartupTemplates::ScreenDistance));
    screen->SetActive(false);
    engine::Ref<OverlayVideoPlayer> player = playerObject->AddComponent<OverlayVideoPlayer>();
    player->m_MoiveScreen = screen->transform();
    player->m_AVMediaPlayer = media;
    player->m_LeftZVOverlay =
        OverlayEyeLayer::Make(engine::SceneObject::Create("LeftOverlay", screen->transform()), OverlayEyeLayer::Side::Left);
    player->m_RightZVOverlay =
        OverlayEyeLayer::Make(engine::SceneObject::Create("RightOverlay", screen->transform()), OverlayEyeLayer::Side::Right);
    root->AddComponent<OverlaySplashScreen>()->m_OverlayVideoPlayer = player;
    return root;
}

}  // namespace

void StartupTemplates::RegisterTemplates() {
    engine::Templates::Register(SlamAndRendererObj, BuildSlamAndRenderer);
    engine::Templates::Register(InputObj, BuildInput);
    engine::Templates::Register(VirtualDisplayObj, BuildVirtualDisplay);
    engine::Templates::Register(OverlaySplashScreen::TemplatePath, BuildOverlaySplashScreen);
}

}  // namespace dirudu
