/*
 * Builds small test scenes in code and offers them as a list of names and functions. Calling a
 * pair's function creates the scene's objects, adds the components under test and then hands them
 * the labels, images or transforms they work on. No scene object exists before that call, and the
 * scene functions return nothing. Canvases stand in world space at a scale of 0.001, so layout
 * sizes read as millimetres: 800 by 600 units become 0.8 m by 0.6 m.
 */
#include "devtools/diagnostics/DiagnosticScenes.h"

#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/share/prototype/FPSShareEntry.h"
#include "apps/share/prototype/ScreenShareDemo.h"
#include "devtools/debug/DebugInfoManager.h"
#include "devtools/debug/DebugViewLayout.h"
#include "devtools/debug/GlassesPoseMonitorPage.h"
#include "devtools/diagnostics/ControllXYZTest.h"
#include "devtools/diagnostics/DataPersistenceExample.h"
#include "devtools/diagnostics/JsonDiagnostics.h"
#include "devtools/diagnostics/LoadAssetsScript.h"
#include "devtools/diagnostics/RaycastPolygonDemo.h"
#include "devtools/diagnostics/ServiceTest.h"
#include "devtools/diagnostics/TempInput.h"
#include "devtools/diagnostics/TestApi.h"
#include "devtools/diagnostics/TestInputField.h"
#include "devtools/diagnostics/TestMask.h"
#include "devtools/diagnostics/TestPhoton.h"
#include "devtools/diagnostics/TestRURirAppsPull.h"
#include "devtools/diagnostics/TutorialExample.h"
#include "devtools/sdk_samples/audio/AudioSampleScenes.h"
#include "devtools/sdk_samples/audio/SampleButtonPanel.h"
#include "devtools/sdk_samples/modules/FooMediator.h"
#include "devtools/sdk_samples/modules/IniterModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tutorial/GuideMask.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

// The four JSON checks share one object but no data. testJSON and testJsonObject run theirs from
// Start, so adding the component is enough to get their log output.
void BuildJsonDiagnostics() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("JsonDiagnostics");
    object->AddComponent<testJSON>();
    object->AddComponent<testJsonObject>();
    object->AddComponent<testVector3>();
    object->AddComponent<Test>();
}

// The preview on a screen 1.5 m ahead, and the frame-rate overlay.
void BuildGlassesPreviewTest() {
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("PreviewCanvas");
    // At the scale of 0.001 set below, 459 by 1020 units come out as 0.459 m by 1.02 m.
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({459, 1020});
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.5f));
    canvas->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    // As a child of the canvas the screen takes on its scale, and with the same size delta it
    // needs no layout of its own. A new preview size has to be set in both places.
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("TestScreen", canvas->transform());
    screen->AddComponent<engine::RectTransform>()->SetSizeDelta({459, 1020});
    engine::Ref<GlassesPreviewTest> test = canvas->AddComponent<GlassesPreviewTest>();
    // The image is assigned after AddComponent has returned, so code that GlassesPreviewTest runs
    // while it is being added can't rely on testScreen yet.
    test->testScreen = screen->AddComponent<engine::RawImage>();
    canvas->AddComponent<PoseEmulator>();
    canvas->AddComponent<DebugInfoManager>()->ShowDebugInfo();
}

// The module samples' scene: "/Root" with its "FooMediator", then the initialising module.
void BuildTestModules() {
    using namespace Examples::TestModules;
    // The order matters: Root and the mediator below it are in place before the module loads. The
    // child is named by the module's own constant, so renaming it there keeps both sides in step.
    // Without a ModuleManager instance the objects are still built, but no module is loaded.
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Root");
    engine::SceneObject::Create(IniterModule::FOO_MEDIATOR, root->transform())->AddComponent<FooMediator>();
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) modules->LoadModule<IniterModule>();
}

// A cube 2 m ahead that logs its clicks, for the mouse.
void BuildTempInput() {
    engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    cube->SetName("ClickCube");
    cube->transform()->SetPosition(engine::Vector3(0, 0, 2));
    cube->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    // The collider is added only if the primitive came without one, so the cube never gets a
    // second from here.
    if (!cube->GetComponent<engine::BoxCollider>()) cube->AddComponent<engine::BoxCollider>();
    // The handler captures nothing, so it depends on no local of this function and can run at any
    // later time.
    cube->AddComponent<ARInteractiveItem>()->OnClick.Subscribe([] { ZVLogger::Info("ClickCube clicked"); });
    engine::SceneObject::Create("TempInput")->AddComponent<TempInput>();
}

// A 1 m square 3 m ahead, and the ray along z from the origin.
void BuildRaycastPolygonDemo() {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("RaycastPolygonDemo");
    engine::Ref<RaycastPolygonDemo> demo = object->AddComponent<RaycastPolygonDemo>();
    // The ray's transform keeps the pose it was created with. Along z from the origin it meets the
    // square's plane at (0, 0, 3), the middle of the square.
    demo->ray = engine::SceneObject::Create("Ray", object->transform())->transform();
    // The corners run round the edge: lower left, lower right, upper right, upper left. The loop
    // pushes them in this order, and swapping two neighbours would turn the outline into a crossed
    // shape. They share z = 3, so the polygon is flat.
    const engine::Vector3 corners[] = {{-0.5f, -0.5f, 3}, {0.5f, -0.5f, 3}, {0.5f, 0.5f, 3}, {-0.5f, 0.5f, 3}};
    for (const engine::Vector3& corner : corners) {
        engine::Ref<engine::Transform> point = engine::SceneObject::Create("Corner", object->transform())->transform();
        point->SetPosition(corner);
        demo->polygon.push_back(point);
    }
}

// A world-space canvas 1.5 m ahead, for the UI diagnostics and the share prototype.
engine::Ref<engine::SceneObject> DiagnosticCanvas(const char* name, engine::Vector2 size = {800, 600}) {
    // The shared base of the UI scenes. The raycaster is there so that pointers can hit the
    // controls placed on the canvas. Callers may still move the result, as BuildControllXYZTest
    // does.
    engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create(name);
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->transform()->SetPosition(engine::Vector3(0.0f, 0.0f, 1.5f));
    canvas->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
    return canvas;
}

// The share prototype with its button panel on a canvas 1.5 m ahead: share, join, quit and the
// resolution, and the status. Its key is the one in "agora_config.txt" of the persistent folder,
// else one the loopback services sign for the signed-in account. Channel names the sign-in server
// signs for are ten letters.
void BuildScreenShareDemo() {
    engine::Ref<engine::SceneObject> canvas = DiagnosticCanvas("ShareCanvas", {600, 500});
    debugview::Panel("Background", canvas->transform(), {0, 0}, {600, 500}, engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
    engine::Ref<ScreenShareDemo> demo = canvas->AddComponent<ScreenShareDemo>();
    // The key and the channel are set before the entry component is added to the same canvas.
    demo->APP_ID = SharedSettings::AgoraAppId();
    // "fps" and "sharing" make 3 + 7 = 10 letters; another name must keep that length to be signed
    // for.
    demo->CHANNEL_NAME = "fpssharing";
    engine::Ref<FPSShareEntry> entry = canvas->AddComponent<FPSShareEntry>();
    entry->mTxt = debugview::Label("Status", canvas->transform(), {0, 120}, {560, 200}, 28, "");
    // Two columns 280 units apart with buttons 240 wide leave a gap of 40; rows 90 apart with
    // buttons 70 high leave 20.
    entry->mShareBtn = debugview::TextButton("Share", canvas->transform(), {-140, -100}, {240, 70}, "Share", 28);
    entry->mJoinBtn = debugview::TextButton("Join", canvas->transform(), {140, -100}, {240, 70}, "Join", 28);
    entry->mQuitBtn = debugview::TextButton("Quit", canvas->transform(), {-140, -190}, {240, 70}, "Quit", 28);
    entry->mRslBtn = debugview::TextButton("Resolution", canvas->transform(), {140, -190}, {240, 70}, "Resolution", 28);
}

// An input field (laser to select it, then type) that logs what is submitted.
void BuildTestInputField() {
    engine::Ref<engine::SceneObject> canvas = DiagnosticCanvas("InputFieldCanvas");
    engine::Ref<engine::Image> box =
        debugview::Panel("InputField", canvas->transform(), {0, 0}, {600, 80}, engine::Color(0.2f, 0.2f, 0.25f, 1));
    engine::Ref<engine::InputField> field = box->sceneObject()->AddComponent<engine::InputField>();
    // The label is the field's own text component, and it is 20 units narrower than the box so
    // that typed text stays off the edges.
    field->SetTextComponent(debugview::Label("Text", box->transform(), {0, 0}, {580, 80}, 32, ""));
    // Sits on the same object as the InputField and is added once the field exists and has its
    // text component.
    box->sceneObject()->AddComponent<TestInputField>();
}

// Three rectangles on a canvas; the space key uncovers one of them with the guide mask.
void BuildTestMask() {
    engine::Ref<engine::SceneObject> canvas = DiagnosticCanvas("MaskCanvas");
    engine::Ref<TestMask> test = canvas->AddComponent<TestMask>();
    const engine::Vector2 places[] = {{-250, 150}, {0, -100}, {250, 150}};
    for (const engine::Vector2& place : places) {
        engine::Ref<engine::Image> target =
            debugview::Panel("Target", canvas->transform(), place, {160, 120}, engine::Color(0.3f, 0.7f, 1.0f, 1));
        // The targets are stored in the order of the places above, so an index into trans picks
        // the matching rectangle.
        test->trans.push_back(target->sceneObject()->GetComponent<engine::RectTransform>());
    }
    engine::Ref<engine::SceneObject> mask = engine::SceneObject::Create("GuideMask", canvas->transform());
    // Matches the default size of DiagnosticCanvas, so the mask covers the whole canvas. If that
    // default changes, this size has to follow.
    mask->AddComponent<engine::RectTransform>()->SetSizeDelta({800, 600});
    test->mask = mask->AddComponent<GuideMask>();
    test->mask->SetColor(engine::Color(0, 0, 0, 0.7f));
}

// The riding route screen (a cube here) with buttons for its height, scale and tilt and their
// readings on a canvas.
void BuildControllXYZTest() {
    engine::Ref<engine::SceneObject> screen = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    screen->SetName("RouteScreen");
    // The widget stands on the cube, and the test further down receives only its three labels, not
    // a reference to this object.
    screen->AddComponent<PlayerVideoWidget>();
    screen->transform()->SetPosition(engine::Vector3(0, 0, 2));
    engine::Ref<engine::SceneObject> canvas = DiagnosticCanvas("XYZCanvas");
    // DiagnosticCanvas leaves the canvas at x = 0, straight in front of the cube at z = 2. Moving
    // it 0.6 m sideways keeps the cube in view while the buttons are used.
    canvas->transform()->SetPosition(engine::Vector3(0.6f, 0.0f, 1.5f));
    engine::Ref<ControllXYZTest> test = canvas->AddComponent<ControllXYZTest>();
    test->HText = debugview::Label("Height", canvas->transform(), {0, 100}, {400, 60}, 32, "");
    test->SText = debugview::Label("Scale", canvas->transform(), {0, 0}, {400, 60}, 32, "");
    test->RText = debugview::Label("Rotation", canvas->transform(), {0, -100}, {400, 60}, 32, "");
    // Each callback holds its own copy of the reference, because the local is gone by the time a
    // button is pressed. The argument repeats the signed number in the label, so the two must be
    // changed together.
    canvas->AddComponent<SampleButtonPanel>()->buttons = {
        {"Height +0.1", [test] { test->SetHeight(0.1f); }}, {"Height -0.1", [test] { test->SetHeight(-0.1f); }},
        {"Scale +0.1", [test] { test->SetScale(0.1f); }},   {"Scale -0.1", [test] { test->SetScale(-0.1f); }},
        {"Tilt +5", [test] { test->SetRotation(5.0f); }},    {"Tilt -5", [test] { test->SetRotation(-5.0f); }},
    };
}

// The picture the loads show in, above a button for each load (laser).
void BuildLoadAssetsScript() {
    engine::Ref<engine::SceneObject> canvas = DiagnosticCanvas("LoadAssetsCanvas");
    engine::Ref<LoadAssetsScript> script = canvas->AddComponent<LoadAssetsScript>();
    script->Image = debugview::Panel("Image", canvas->transform(), {0, 130}, {256, 256}, engine::Color(1, 1, 1, 1));
    // Gives the four loads one signature so that the loop can treat them alike. CoLoadSpriteAtlas
    // is a coroutine and has to go through StartCoroutine, while the others are called directly.
    const std::pair<const char*, std::function<void(LoadAssetsScript&)>> operations[] = {
        {"LoadCube", [](LoadAssetsScript& s) { s.LoadCube(); }},
        {"LoadLight", [](LoadAssetsScript& s) { s.LoadLight(); }},
        {"LoadSpriteAtlas", [](LoadAssetsScript& s) { s.LoadSpriteAtlas(); }},
        {"CoLoadSpriteAtlas", [](LoadAssetsScript& s) { s.StartCoroutine(s.CoLoadSpriteAtlas()); }},
    };
    // Four buttons at steps of 190 land on -285, -95, 95 and 285, which is even about the centre.
    // With a width of 180 the gaps are 10 and the row takes 750 of the 800 units. A fifth button
    // would need 940, so the sizes would have to change too.
    float x = -285.0f;
    for (const auto& [name, operation] : operations) {
        engine::Ref<engine::Button> button =
            debugview::TextButton(name, canvas->transform(), {x, -150}, {180, 70}, name, 19);
        // The operation is copied into the callback because the table is a local of this function.
        // The script reference is tested at each click, so a click without a script does nothing.
        button->onClick().AddListener([script, operation = operation] {
            if (script) operation(*script);
        });
        x += 190.0f;
    }
}

}  // namespace

const std::vector<DiagnosticScenes::Scene>& DiagnosticScenes::Scenes() {
    // A function-local static: the list is built on the first call, and later calls return the
    // same vector. The reference stays valid until the program's statics are destroyed. The
    // entries only store functions, so filling the list creates no scene object.
    static const std::vector<Scene> scenes = [] {
        std::vector<Scene> all = {
            {DATA_PERSISTENCE_SCENE, [] { engine::SceneObject::Create("DataPersistenceExample")->AddComponent<DataPersistenceExample>(); }},
            {JSON_SCENE, [] { BuildJsonDiagnostics(); }},
            {GLASSES_PREVIEW_SCENE, [] { BuildGlassesPreviewTest(); }},
            {TestApi::SCENE_NAME, [] { engine::SceneObject::Create("TestApi")->AddComponent<TestApi>(); }},
            {TEST_MODULES_SCENE, [] { BuildTestModules(); }},
            {APPS_PULL_SCENE, [] { engine::SceneObject::Create("TestRURirAppsPull")->AddComponent<TestRURirAppsPull>(); }},
            {PHOTON_SCENE, [] { engine::SceneObject::Create("TestPhoton")->AddComponent<TestPhoton>(); }},
            {SERVICE_TEST_SCENE, [] { engine::SceneObject::Create("ServiceTest")->AddComponent<ServiceTest>(); }},
            {TEMP_INPUT_SCENE, [] { BuildTempInput(); }},
            {RAYCAST_POLYGON_SCENE, [] { BuildRaycastPolygonDemo(); }},
            {TUTORIAL_SCENE, [] { engine::SceneObject::Create("TutorialExample")->AddComponent<TutorialExample>(); }},
            {SHARE_PROTOTYPE_SCENE, [] { BuildScreenShareDemo(); }},
            {INPUT_FIELD_SCENE, [] { BuildTestInputField(); }},
            {MASK_SCENE, [] { BuildTestMask(); }},
            {XYZ_SCENE, [] { BuildControllXYZTest(); }},
            {LoadAssetsScript::SCENE_NAME, [] { BuildLoadAssetsScript(); }},
        };
        // The audio samples are copied in behind the scenes above. Names should stay unique across
        // both lists, since a search that stops at the first match would never reach a later
        // duplicate.
        for (const Scene& sample : AudioSampleScenes::Scenes()) all.push_back(sample);
        return all;
    }();
    return scenes;
}

}  // namespace dirudu
