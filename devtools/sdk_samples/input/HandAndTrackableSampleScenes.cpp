/*
 * Builds the controller, hand, plane and image sample scenes in code and registers the templates
 * that their components clone. Scenes pairs each scene name with a function; calling that function
 * creates the scene's objects and wires their components together. Components are given templates
 * by name, so RegisterTemplates has to run before a scene clones one. Several builders create an
 * object inactive, fill in its components and activate it last. The small helpers at the top make
 * the shapes, panels and buttons that the builders share.
 */
#include "devtools/sdk_samples/input/HandAndTrackableSampleScenes.h"

#include <memory>

#include "devtools/sdk_samples/SdkSampleScenes.h"
#include "devtools/sdk_samples/input/ControllerSamples.h"
#include "devtools/sdk_samples/input/HandSamples.h"
#include "devtools/sdk_samples/pens/Pens.h"
#include "devtools/sdk_samples/planes/ImageSamples.h"
#include "devtools/sdk_samples/planes/PlaneSamples.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/config/TrackableFindingModes.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/core/trackables/TrackableObserver.h"
#include "sdk/core/trackables/ZVTrackableBehaviour.h"
#include "sdk/input/grab/ZVGrabbableObject.h"
#include "sdk/input/grab/ZVGrabber.h"
#include "sdk/input/hands/ZVHandSimpleVisual.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Scenes = HandAndTrackableSampleScenes;

// Makes a new material on each call, so tinting the polygon plane's material leaves the pen line's
// untouched.
Ref<engine::Material> VertexColoured() { return engine::Object::New<engine::Material>(engine::Shader::Find("Sprites/Default")); }

// A primitive of one colour, without its collider unless asked for.
Ref<SceneObject> Shape(engine::PrimitiveType type, const char* name, const Color& colour, const Vector3& scale,
                       bool collider = false) {
    // The shape is made at size 1 and then scaled, which lets the three axes differ, as for the
    // image frame's axis of 0.004 by 0.08 by 0.004.
    Ref<SceneObject> shape = SamplePanels::Shape(type, name, colour, 1.0f, collider);
    shape->transform()->SetLocalScale(scale);
    return shape;
}

// A panel the laser reaches, `distance` ahead of the start pose (or of its parent).
Ref<SceneObject> PanelCanvas(const char* name, const Ref<engine::Transform>& parent, const Vector2& size, const Vector3& at) {
    Ref<SceneObject> canvas = notices::WorldCanvas(name, parent, size);
    // The scan hint and the gesture tips, which have nothing to press, use WorldCanvas directly
    // and go without this target.
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetLocalPosition(at);
    notices::Panel("Background", canvas->transform(), Vector2(0, 0), size, Color(0.08f, 0.08f, 0.1f, 0.6f));
    return canvas;
}

// The label serves both as the object's name and as the text shown. An empty click function adds
// no listener, so the button appears but does nothing.
Ref<engine::Button> Button(const Ref<SceneObject>& canvas, const char* label, const Vector2& at, std::function<void()> click) {
    Ref<engine::Button> button = notices::TextButton(label, canvas->transform(), at, Vector2(220, 80), label);
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

// A row of buttons, each calling a method of the component.
template <class T>
void Buttons(const Ref<SceneObject>& canvas, const Ref<T>& target, float y,
             std::initializer_list<std::pair<const char*, void (T::*)()>> buttons) {
    // Centres the row on x = 0 with 240 between button centres. Three buttons start at -120 * 2 =
    // -240 and land on -240, 0 and 240; two land on -120 and 120. The buttons are 220 wide, which
    // leaves gaps of 20.
    float x = -120.0f * static_cast<float>(buttons.size() - 1);
    for (const auto& [label, call] : buttons) {
        // The method pointer is copied under a name of its own because C++17 does not let a lambda
        // capture a structured binding directly. The component is tested at the click, so a button
        // that outlasts it does nothing.
        Button(canvas, label, Vector2(x, y), [target, call = call] {
            if (target) (target.Get()->*call)();
        });
        x += 240.0f;
    }
}

// Changes the configs of the sessions that exist at the time of the call, inactive ones included,
// so the session has to be in the scene before a plane sample is built. A session without a config
// is skipped.
void SetPlaneFinding() {
    for (Ref<ZVSessionBehaviour> session : engine::Object::FindObjectsOfType<ZVSessionBehaviour>(true))
        if (session->SessionConfig) session->SessionConfig->PlaneFindingMode = TrackablePlaneFindingMode::BOTH;
}

// ------------------------------------------------------------------ controller and hands

// The controller's panel rides with the head 2.2 m ahead; the phone's controller screen gets a
// panel of its own.
void BuildControllerInfo() {
    Ref<SceneObject> object = SceneObject::Create("ControllerInfoDisplayUI");
    // Kept inactive while it is wired, so that the components do not start work before the two
    // texts and the panel's template name are set.
    object->SetActive(false);
    Ref<ControllerInfoDisplayUI> info = object->AddComponent<ControllerInfoDisplayUI>();
    Ref<SceneObject> canvas = PanelCanvas("InfoPanel", object->transform(), Vector2(1100, 640), Vector3(0, 0, 2.2f));
    // The two columns share the 1100 wide panel: the main text spans x from -530 to 0 and the
    // press log from 30 to 530. Both start empty and are filled by RefreshInfoTexts.
    info->mainInfoText = notices::Label("MainInfo", canvas->transform(), Vector2(-265, 0), Vector2(530, 610), 18, "");
    info->mainInfoText->SetAlignment(engine::TextAnchor::UpperLeft);
    info->extraInfoText = notices::Label("ExtraInfo", canvas->transform(), Vector2(280, 0), Vector2(500, 610), 18, "");
    info->extraInfoText->SetAlignment(engine::TextAnchor::UpperLeft);
    object->AddComponent<SimpleControllerVibration>();
    object->AddComponent<UserDefinePanel>()->m_UserDefinePanel = Scenes::UserPanel;
    object->SetActive(true);
}

Ref<HandModelsManager> BuildHandModels() {
    Ref<SceneObject> object = SceneObject::Create("HandModelsManager");
    Ref<HandModelsManager> manager = object->AddComponent<HandModelsManager>();
    auto visual = [&](const char* name, HandEnum hand, const char* jointTemplate) {
        Ref<SceneObject> model = SceneObject::Create(name, object->transform());
        // Each hand's visual is created inactive and handed to the manager through its group;
        // nothing in this builder shows it. Both hands use the same joint template and differ only
        // in handEnum.
        model->SetActive(false);
        Ref<ZVHandSimpleVisual> simple = model->AddComponent<ZVHandSimpleVisual>();
        simple->handEnum = hand;
        simple->jointTemplate = jointTemplate;
        return model;
    };
    auto group = std::make_shared<HandModelsGroup>();
    group->rightHandModel = visual("RightJoints", HandEnum::RightHand, Scenes::HandJoint);
    group->leftHandModel = visual("LeftJoints", HandEnum::LeftHand, Scenes::HandJoint);
    manager->modelsGroups.push_back(group);
    // The second group shows nothing: the hands without models.
    manager->modelsGroups.push_back(std::make_shared<HandModelsGroup>());
    return manager;
}

// Makes the grabber of one hand: a sphere of 4 cm radius that, as a trigger, reports overlaps
// without pushing the items away. The collider and the hand are set before the object is
// activated.
Ref<ZVGrabber> Grabber(const char* name, ControllerHandEnum hand) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->SetActive(false);
    Ref<engine::SphereCollider> collider = object->AddComponent<engine::SphereCollider>();
    collider->SetRadius(0.04f);
    collider->SetIsTrigger(true);
    Ref<ZVGrabber> grabber = object->AddComponent<ZVGrabber>();
    grabber->handEnum = hand;
    // No Rigidbody is added to this object, so the pose must not depend on one.
    grabber->updatePoseByRigidbody = false;
    object->SetActive(true);
    return grabber;
}

Ref<ItemsCollector> BuildItems() {
    Ref<SceneObject> object = SceneObject::Create("ItemsCollector");
    // The collector wakes only after both grabbers and the three items are in place; activating it
    // earlier would let it start with an incomplete list.
    object->SetActive(false);
    Ref<ItemsCollector> collector = object->AddComponent<ItemsCollector>();
    collector->rightGrabber = Grabber("RightGrabber", ControllerHandEnum::Right);
    collector->leftGrabber = Grabber("LeftGrabber", ControllerHandEnum::Left);
    const Color colours[] = {{0.95f, 0.55f, 0.15f, 1}, {0.3f, 0.85f, 0.45f, 1}, {0.3f, 0.55f, 1.0f, 1}};
    for (int i = 0; i < 3; ++i) {
        // The last argument keeps the cube's collider, without which the grabber's trigger would
        // have nothing to overlap.
        Ref<SceneObject> item = Shape(engine::PrimitiveType::Cube, "Item", colours[i], Vector3::one * 0.08f, true);
        // Lines the items up 15 cm apart: i = 0, 1 and 2 give x = -0.15, 0 and 0.15, all 0.25
        // below and 0.45 ahead of the origin.
        item->transform()->SetPosition(Vector3(-0.15f + 0.15f * static_cast<float>(i), -0.25f, 0.45f));
        Ref<engine::Rigidbody> body = item->AddComponent<engine::Rigidbody>();
        // With gravity on, the items would fall at once, as nothing here holds them up.
        body->SetUseGravity(false);
        item->AddComponent<ZVGrabbableObject>();
        collector->itemsArr.push_back(item);
    }
    object->SetActive(true);
    return collector;
}

// The tip component sits on an object that stays active, while its canvas is a separate object
// that starts hidden. Were both on one object, hiding the label would also stop the component's
// updates.
void GestureTip(HandEnum hand) {
    Ref<SceneObject> object = SceneObject::Create(hand == HandEnum::RightHand ? "RightGestureTip" : "LeftGestureTip");
    Ref<GestureSimpleTip> tip = object->AddComponent<GestureSimpleTip>();
    tip->handEnum = hand;
    Ref<SceneObject> anchor = notices::WorldCanvas("TipAnchor", {}, Vector2(200, 50));
    // At this scale the 200 by 50 canvas becomes a label of 0.08 by 0.02, small enough to sit
    // beside a hand.
    anchor->transform()->SetLocalScale(Vector3::one * 0.0004f);
    tip->gestureTxt = notices::Label("Gesture", anchor->transform(), Vector2(0, 0), Vector2(200, 50), 28, "");
    anchor->SetActive(false);
    tip->tipAnchor = anchor->transform();
}

// The cube the controller turns and the pointer colours, the hand-tracking buttons, the items the
// hands pinch, the gesture tips of both hands, a collider on the pointing index tip and a marker
// that stays upright above the right palm.
void BuildInteraction() {
    // The cube keeps its collider so that the pointer can hit it. CubeInteractiveTest is added
    // after the mesh exists because its Awake looks for the MeshRenderer only once.
    Ref<SceneObject> cube = Shape(engine::PrimitiveType::Cube, "CubeInteractiveTest", Color(1, 1, 1, 1), Vector3::one * 0.2f, true);
    cube->transform()->SetPosition(Vector3(0.6f, 0.0f, 1.5f));
    cube->AddComponent<CubeInteractiveTest>();

    Ref<SceneObject> object = SceneObject::Create("HandTrackingExample");
    Ref<HandTrackingExample> example = object->AddComponent<HandTrackingExample>();
    example->handModelsManager = BuildHandModels();
    example->itemsCollector = BuildItems();
    Ref<SceneObject> canvas = PanelCanvas("HandTrackingPanel", {}, Vector2(760, 300), Vector3(-0.3f, 0.1f, 1.8f));
    // The rows lie 60 above and 60 below the panel's centre. With buttons 80 high they cover y
    // from 20 to 100 and from -100 to -20, which leaves 40 between them.
    Buttons<HandTrackingExample>(canvas, example, 60,
                                 {{"Hands", &HandTrackingExample::StartHandTracking},
                                  {"Controller", &HandTrackingExample::StopHandTracking},
                                  {"Ray mode", &HandTrackingExample::ToggleRaycastMode}});
    Buttons<HandTrackingExample>(canvas, example, -60,
                                 {{"Hide ray 5 s", &HandTrackingExample::HideRayFor5Seconds},
                                  {"Hand models", &HandTrackingExample::SwitchHandVisual},
                                  {"Reset items", &HandTrackingExample::ResetItems}});
    GestureTip(HandEnum::RightHand);
    GestureTip(HandEnum::LeftHand);

    // The fingertip sphere asks for its collider, while the palm cube takes the default and has
    // none. Neither component is given a hand here, so their own defaults decide which one they
    // follow.
    Ref<SceneObject> tipCollider = Shape(engine::PrimitiveType::Sphere, "IndexTipCollider", Color(1, 0.3f, 0.3f, 1), Vector3::one * 0.02f, true);
    Ref<HandJointColliderEntity> entity = tipCollider->AddComponent<HandJointColliderEntity>();
    entity->handJoint = HandJointID::IndexTip;
    entity->activeByHandGesture = HandGesture::Point;
    Ref<SceneObject> follower = Shape(engine::PrimitiveType::Cube, "PalmFollower", Color(0.9f, 0.8f, 0.2f, 1), Vector3::one * 0.03f);
    Ref<HandJointFollowTarget> follow = follower->AddComponent<HandJointFollowTarget>();
    follow->handJoint = HandJointID::Palm;
    follow->alwaysWorldUp = true;
    // Lifts the marker 15 cm above the palm.
    follow->worldUpOffset = 0.15f;
}

// The right hand's index tip draws lines, the left's leaves sparks.
void BuildHandDrawing() {
    Ref<SceneObject> object = SceneObject::Create("HandDrawing");
    Ref<HandTrackingExample> example = object->AddComponent<HandTrackingExample>();
    Ref<SceneObject> canvas = PanelCanvas("HandDrawingPanel", {}, Vector2(520, 160), Vector3(0.0f, 0.3f, 1.8f));
    Buttons<HandTrackingExample>(canvas, example, 0,
                                 {{"Hands", &HandTrackingExample::StartHandTracking},
                                  {"Controller", &HandTrackingExample::StopHandTracking}});

    Ref<SceneObject> linePen = SceneObject::Create("LinePen");
    Ref<LinePen> line = linePen->AddComponent<LinePen>();
    line->lineTemplate = Scenes::PenLine;
    // The pen's own transform is its drawing point, so moving the pen object moves the tip with
    // it.
    line->penPoint = linePen->transform();
    // The controller and the pen are separate objects: the controller knows the hand and refers to
    // the pen. Either kind of pen fits, as the left hand's particle pen below shows.
    Ref<PenCtrl> right = SceneObject::Create("RightPenCtrl")->AddComponent<PenCtrl>();
    right->handEnum = HandEnum::RightHand;
    right->pen = line;

    Ref<SceneObject> particlePen = SceneObject::Create("ParticlePen");
    Ref<ParticlePen> sparks = particlePen->AddComponent<ParticlePen>();
    Ref<engine::ParticleSystem> system = particlePen->AddComponent<engine::ParticleSystem>();
    // With no burst, particles come only from the steady rate: 60 a second, each living 1.5 s,
    // makes about 90 alive at once while the system emits.
    system->burstCount = 0;
    system->emissionRate = 60.0f;
    system->startSpeed = 0.05f;
    system->startSize = 0.008f;
    system->startLifetime = 1.5f;
    system->startColor = Color(1.0f, 0.75f, 0.2f, 1.0f);
    sparks->particles.push_back(system);
    Ref<PenCtrl> left = SceneObject::Create("LeftPenCtrl")->AddComponent<PenCtrl>();
    left->handEnum = HandEnum::LeftHand;
    left->pen = sparks;
}

// ------------------------------------------------------------------ planes and images

void PlaneScene(const char* name, const char* planeTemplate, bool soft) {
    // Plane finding is set before the component that uses the planes is created. With soft true
    // the planes go to DetectedPlaneGenerator, otherwise to PlaneDetector; the polygon and box
    // scenes share the latter and differ only in their template.
    SetPlaneFinding();
    Ref<SceneObject> object = SceneObject::Create(name);
    if (soft)
        object->AddComponent<DetectedPlaneGenerator>()->planeTemplate = planeTemplate;
    else
        object->AddComponent<PlaneDetector>()->planeTemplate = planeTemplate;
}

// The visualisers of the images, an overlay that asks for an image until one is seen, and the
// buttons that switch image tracking.
void BuildImageTracking() {
    SdkSampleScenes::EnableImageTracking();
    Ref<SceneObject> object = SceneObject::Create("TrackingImageExampleController");
    Ref<TrackingImageExampleController> controller = object->AddComponent<TrackingImageExampleController>();
    controller->visualizerTemplate = Scenes::ImageFrame;
    // The hint hangs 0.35 above the origin's height and the button panel 0.35 below it, both 2 m
    // ahead, so neither covers the other. The hint's canvas is given to the controller, which
    // needs it to show and hide the text.
    Ref<SceneObject> overlay = notices::WorldCanvas("FitToScanOverlay", {}, Vector2(700, 120));
    overlay->transform()->SetLocalPosition(Vector3(0, 0.35f, 2.0f));
    notices::Label("Hint", overlay->transform(), Vector2(0, 0), Vector2(700, 120), 36, "Look at a printed sample image");
    controller->FitToScanOverlay = overlay;
    Ref<SceneObject> canvas = PanelCanvas("ImageTrackingPanel", {}, Vector2(520, 160), Vector3(0, -0.35f, 2.0f));
    Buttons<TrackingImageExampleController>(canvas, controller, 0,
                                            {{"Enable", &TrackingImageExampleController::EnableImageTracking},
                                             {"Disable", &TrackingImageExampleController::DisableImageTracking}});
}

// A model anchored on each detected image, and a sphere shown where the first image is found.
void BuildMarkers() {
    SdkSampleScenes::EnableImageTracking();
    Ref<SceneObject> object = SceneObject::Create("MarkerDetecter");
    Ref<MarkerDetecter> detecter = object->AddComponent<MarkerDetecter>();
    detecter->markerTemplate = Scenes::Marker;
    Ref<SceneObject> canvas = PanelCanvas("MarkerPanel", {}, Vector2(520, 160), Vector3(0, -0.35f, 2.0f));
    // Buttons takes only methods without arguments, so these two listeners pass true and false
    // themselves. They stand at -120 and 120, where that helper would put a row of two.
    Button(canvas, "Enable", Vector2(-120, 0), [detecter] {
        if (detecter) detecter->SwitchImageTrackingMode(true);
    });
    Button(canvas, "Disable", Vector2(120, 0), [detecter] {
        if (detecter) detecter->SwitchImageTrackingMode(false);
    });

    Ref<SceneObject> observed = SceneObject::Create("ObservedImage");
    // Stays inactive until the image index, the observer and the test are joined up. Index 0
    // selects the first image of the database.
    observed->SetActive(false);
    observed->AddComponent<ZVTrackableImageBehaviour>()->SetDatabaseIndex(0);
    Ref<TrackableObserver> observer = observed->AddComponent<TrackableObserver>();
    Ref<TrackableFoundTest> test = observed->AddComponent<TrackableFoundTest>();
    test->Observer = observer;
    // The sphere is an object of its own, not a child of the observed image, so it does not take
    // over that object's active state or pose.
    test->Obj = Shape(engine::PrimitiveType::Sphere, "FoundMarker", Color(1.0f, 0.9f, 0.2f, 1.0f), Vector3::one * 0.03f);
    observed->SetActive(true);
}

// Corners and axis are children of the root, so moving the root carries the whole frame. The
// corners are not placed here: they start together at the root's origin, and the visualizer
// receives a reference to each one.
Ref<SceneObject> BuildImageFrame() {
    Ref<SceneObject> root = SceneObject::Create("TrackingImageVisualizer");
    Ref<TrackingImageVisualizer> visualizer = root->AddComponent<TrackingImageVisualizer>();
    const Color frame(0.2f, 0.9f, 0.4f, 1.0f);
    auto corner = [&](const char* name) {
        Ref<SceneObject> mark = Shape(engine::PrimitiveType::Cube, name, frame, Vector3::one * 0.012f);
        mark->transform()->SetParent(root->transform(), false);
        return mark;
    };
    visualizer->FrameLowerLeft = corner("FrameLowerLeft");
    visualizer->FrameLowerRight = corner("FrameLowerRight");
    visualizer->FrameUpperLeft = corner("FrameUpperLeft");
    visualizer->FrameUpperRight = corner("FrameUpperRight");
    Ref<SceneObject> axis = Shape(engine::PrimitiveType::Cube, "Axis", Color(0.3f, 0.5f, 1.0f, 1.0f), Vector3(0.004f, 0.08f, 0.004f));
    axis->transform()->SetParent(root->transform(), false);
    // The axis is 0.08 long with its origin in the middle, so raising it by half of that, 0.04,
    // puts its foot on the root's origin.
    axis->transform()->SetLocalPosition(Vector3(0.0f, 0.04f, 0.0f));
    visualizer->Axis = axis;
    return root;
}

// The mesh filter gets no mesh here, so a fresh object draws nothing until its visualizer, which
// the caller adds, supplies one.
Ref<SceneObject> MeshObject(const char* name) {
    Ref<SceneObject> object = SceneObject::Create(name);
    object->AddComponent<engine::MeshFilter>();
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(VertexColoured());
    return object;
}

}  // namespace

const std::vector<HandAndTrackableSampleScenes::Scene>& HandAndTrackableSampleScenes::Scenes() {
    // The table is built on the first call and the same one is returned afterwards. Listing the
    // scenes builds none of them; a builder runs only when its function is called.
    static const std::vector<Scene> scenes = {
        {ControllerInfoScene, [] { BuildControllerInfo(); }},
        {InteractionScene, [] { BuildInteraction(); }},
        {HandDrawingScene, [] { BuildHandDrawing(); }},
        {PlaneDetectionScene, [] { PlaneScene("DetectedPlaneGenerator", DetectedPlane, true); }},
        {PolygonPlaneScene, [] { PlaneScene("PlaneDetector", PolygonPlane, false); }},
        {PlaneBoxScene, [] { PlaneScene("PlaneDetector", PlaneBox, false); }},
        {ImageTrackingScene, [] { BuildImageTracking(); }},
        {MarkerScene, [] { BuildMarkers(); }},
    };
    return scenes;
}

void HandAndTrackableSampleScenes::RegisterTemplates() {
    // Each template is registered as a function that builds a new object and returns its root. The
    // functions capture nothing, so they do not depend on anything that ends with this call.
    engine::Templates::Register(UserPanel, [] {
        Ref<engine::Image> panel = notices::Panel("UserDefinePanel", {}, Vector2(0, 0), Vector2(600, 160), Color(0.1f, 0.3f, 0.5f, 0.9f));
        notices::Label("Title", panel->transform(), Vector2(0, 0), Vector2(600, 160), 40, "User defined panel");
        return panel->sceneObject();
    });
    engine::Templates::Register(ModelControlsPanel, [] {
        Ref<engine::Image> panel = notices::Panel("ModelControlsPanel", {}, Vector2(0, 250), Vector2(900, 330), Color(0.1f, 0.3f, 0.5f, 0.9f));
        // The component's Start wires the buttons once, so the fields filled below have to be set
        // before it runs. An empty field simply gets no listener.
        Ref<CustomVirtualControlerUI> ui = panel->sceneObject()->AddComponent<CustomVirtualControlerUI>();
        ui->showBtn = notices::TextButton("Show", panel->transform(), Vector2(-120, 110), Vector2(220, 80), "Show");
        ui->hideBtn = notices::TextButton("Hide", panel->transform(), Vector2(120, 110), Vector2(220, 80), "Hide");
        // Holds the colour buttons, the reset button and the slider, while show and hide belong to
        // the outer panel and therefore stay reachable when this one is hidden. Its own colour is
        // fully transparent.
        Ref<SceneObject> base =
            notices::Panel("BaseControllerPanel", panel->transform(), Vector2(0, -40), Vector2(900, 250), Color(0, 0, 0, 0))->sceneObject();
        ui->baseControllerPanel = base;
        const Color colours[] = {Color(0.9f, 0.2f, 0.2f, 1), Color(0.2f, 0.8f, 0.3f, 1), Color(0.25f, 0.4f, 1.0f, 1)};
        // Four buttons share this row in steps of 220: the colours take -330, -110 and 110, and
        // reset takes the 330 left in x after the loop. At 200 wide they span -430 to 430 within
        // the 900 wide panel.
        float x = -330.0f;
        for (const Color& colour : colours) {
            Ref<engine::Button> button = notices::TextButton("Colour", base->transform(), Vector2(x, 10), Vector2(200, 80), "");
            // The tint would paint over the colour the model takes.
            button->SetTransition(engine::Selectable::Transition::None);
            // The colour goes on the button's image because OnColorButtonClick reads it back from
            // there.
            button->GetComponent<engine::Image>()->SetColor(colour);
            ui->colorBtns.push_back(button);
            x += 220.0f;
        }
        ui->resetBtn = notices::TextButton("Reset", base->transform(), Vector2(x, 10), Vector2(200, 80), "Reset");
        // The range starts at 0, the value that OnResetButtonClick puts back.
        ui->scaleSlider = SamplePanels::Slider(base, "Scale", Vector2(0, -80), 0.0f, 1.0f);
        return panel->sceneObject();
    });
    engine::Templates::Register(HandJoint, [] {
        // Made at scale 1 and without a collider; the joint's real size is not set here.
        return Shape(engine::PrimitiveType::Sphere, "HandJoint", Color(0.9f, 0.95f, 1.0f, 1.0f), Vector3::one);
    });
    engine::Templates::Register(PenLine, [] {
        Ref<SceneObject> object = SceneObject::Create("PenLine");
        Ref<engine::LineRenderer> line = object->AddComponent<engine::LineRenderer>();
        // The line's colour runs from the start colour to the end colour and is carried by its
        // vertices, hence a material that shows vertex colours.
        line->SetSharedMaterial(VertexColoured());
        // Without points a new line draws nothing until the pen adds some.
        line->SetPositionCount(0);
        line->SetStartColor(Color(0.3f, 0.85f, 1.0f, 1.0f));
        line->SetEndColor(Color(0.9f, 0.4f, 1.0f, 1.0f));
        return object;
    });
    engine::Templates::Register(DetectedPlane, [] {
        Ref<SceneObject> object = MeshObject("DetectedPlane");
        object->AddComponent<DetectedPlaneVisualizer>();
        return object;
    });
    engine::Templates::Register(PolygonPlane, [] {
        Ref<SceneObject> object = MeshObject("PolygonPlane");
        Ref<PolygonPlaneVisualizer> visualizer = object->AddComponent<PolygonPlaneVisualizer>();
        // Seen from below too: the boundary's winding follows the glasses, not the viewer.
        visualizer->Material = VertexColoured();
        // This is a second material, apart from the one MeshObject put on the renderer. An alpha
        // of 0.5 lets what lies behind the plane show through.
        visualizer->Material->SetColor(Color(0.3f, 0.6f, 1.0f, 0.5f));
        return object;
    });
    engine::Templates::Register(PlaneBox, [] {
        // A cube of scale 1 measures one unit a side, so a scale applied later reads directly as
        // the box's size.
        Ref<SceneObject> box = Shape(engine::PrimitiveType::Cube, "PlaneBox", Color(0.5f, 0.8f, 0.4f, 1.0f), Vector3::one);
        box->AddComponent<TrackablePlaneBehaviour>();
        return box;
    });
    engine::Templates::Register(ImageFrame, [] { return BuildImageFrame(); });
    engine::Templates::Register(Marker, [] {
        // A flat slab, thin along y: its thickness is a hundredth of its width.
        Ref<SceneObject> marker = Shape(engine::PrimitiveType::Cube, "Marker", Color(0.9f, 0.3f, 0.8f, 1.0f), Vector3(1, 0.01f, 1));
        marker->AddComponent<TrackableImageBehaviour>();
        return marker;
    });
}

}  // namespace dirudu
