/*
 * Builds three sample scenes from code: a local-map bench, an offline mapping run and a
 * point-cloud mesh. A caller picks an entry of Scenes() by name and runs its builder, which
 * creates the objects, wires buttons to the sample's component and activates that component's
 * object last. Builders and tools refer to cloned views by template name, so RegisterTemplates has
 * to run before a scene that places items or image visualizers. The two anchor scenes also switch
 * on image tracking first, through the session configurations they find at that moment.
 */
#include "devtools/sdk_samples/SdkSampleScenes.h"

#include <filesystem>

#include "devtools/sdk_samples/AnchorLoader.h"
#include "devtools/sdk_samples/LocalMapExample.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/core/trackables/TrackableTypes.h"
#include "sdk/core/trackables/ZVTrackingImageDatabase.h"
#include "sdk/extensions/anchors/PointCloudMeshScript.h"
#include "sdk/extensions/anchors/tools/AnchorItem.h"
#include "sdk/extensions/anchors/tools/AnchorLoadTool.h"
#include "sdk/extensions/anchors/tools/AnchorSynchronization.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"
#include "sdk/extensions/anchors/tools/OffLineMappingTool.h"
#include "sdk/extensions/anchors/tools/TrackingImageVisualizerForAnchor.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Base of the coloured primitives here: size is one factor for all three axes, so 0.15 gives a
// local scale of (0.15, 0.15, 0.15). A primitive without a mesh renderer is still returned, just
// uncoloured.
Ref<SceneObject> Shape(engine::PrimitiveType type, const char* name, const engine::Color& colour, float size) {
    Ref<SceneObject> shape = engine::Primitives::CreatePrimitive(type);
    shape->SetName(name);
    shape->transform()->SetLocalScale(Vector3::one * size);
    if (Ref<engine::MeshRenderer> renderer = shape->GetComponent<engine::MeshRenderer>()) renderer->material()->SetColor(colour);
    return shape;
}

// An item of the anchor panel: a shape the laser hits, standing for its key.
Ref<SceneObject> Item(engine::PrimitiveType type, const char* key, const char* path, const engine::Color& colour) {
    Ref<SceneObject> item = Shape(type, key, colour, 0.15f);
    // A primitive that comes without a box collider gets one here, so cube and sphere items both
    // end up with a box to hit.
    if (!item->GetComponent<engine::BoxCollider>()) item->AddComponent<engine::BoxCollider>();
    Ref<AnchorItem> anchorItem = item->AddComponent<AnchorItem>();
    anchorItem->key = key;
    // The path is the name this same item is registered under, so the key "Cube" travels with
    // "SdkSamples/AnchorItemCube" and the item can be created again from its own data. Keep the
    // two in step with RegisterTemplates.
    anchorItem->templatePath = path;
    return item;
}

// The frame on a tracked image: corner marks, an upright axis and a save button below.
Ref<SceneObject> BuildVisualizer() {
    Ref<SceneObject> root = SceneObject::Create("TrackingImageVisualizer");
    Ref<TrackingImageVisualizerForAnchor> visualizer = root->AddComponent<TrackingImageVisualizerForAnchor>();
    const engine::Color frame(0.2f, 0.9f, 0.4f, 1.0f);
    // Makes one corner mark under the root, captured by reference; that is fine because the lambda
    // is used only inside this function.
    auto corner = [&](const char* name) {
        Ref<SceneObject> mark = Shape(engine::PrimitiveType::Cube, name, frame, 0.015f);
        // The marks are decoration, so their box collider goes at once and leaves nothing there
        // for a ray to hit.
        if (Ref<engine::BoxCollider> collider = mark->GetComponent<engine::BoxCollider>())
            engine::Object::DestroyImmediate(collider);
        mark->transform()->SetParent(root->transform(), false);
        return mark;
    };
    // The marks get no position here and all start at the root's origin; the visualizer receives
    // them by field, so each must go to the field of its own corner.
    visualizer->FrameLowerLeft = corner("FrameLowerLeft");
    visualizer->FrameLowerRight = corner("FrameLowerRight");
    visualizer->FrameUpperLeft = corner("FrameUpperLeft");
    visualizer->FrameUpperRight = corner("FrameUpperRight");
    Ref<SceneObject> axis = Shape(engine::PrimitiveType::Cube, "Axis", engine::Color(0.3f, 0.5f, 1.0f, 1.0f), 1.0f);
    if (Ref<engine::BoxCollider> collider = axis->GetComponent<engine::BoxCollider>()) engine::Object::DestroyImmediate(collider);
    axis->transform()->SetParent(root->transform(), false);
    // Replaces the uniform scale of 1 that Shape set. The bar is 0.1 tall and its centre is raised
    // by half of that, 0.05, so it runs from 0 to 0.1 with its foot on the image plane. Change
    // height and offset together.
    axis->transform()->SetLocalScale(Vector3(0.005f, 0.1f, 0.005f));
    axis->transform()->SetLocalPosition(Vector3(0.0f, 0.05f, 0.0f));
    visualizer->Axis = axis;
    // The button lies flat on the image's plane, below it, facing up.
    Ref<SceneObject> canvas = notices::WorldCanvas("SaveButtonCanvas", root->transform(), Vector2(160, 60));
    canvas->AddComponent<CanvasRaycastTarget>();
    canvas->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    Ref<engine::Button> button = notices::TextButton("SaveButton", canvas->transform(), Vector2(0, 0), Vector2(160, 60), "Save");
    visualizer->SaveButton = button;
    return root;
}

// Adds an image-anchor tool to an object. The index selects the tracked image and the key names
// its anchor, so two tools in one scene need different values for both, as in the local-map scene
// with 0 and 1. The visualizer is passed as a template name, not as an object.
Ref<ImageTrackingAnchorTool> ImageTool(const Ref<SceneObject>& object, int index, const char* key) {
    Ref<ImageTrackingAnchorTool> tool = object->AddComponent<ImageTrackingAnchorTool>();
    tool->TrackingImageVisualizerPrefab = SdkSampleScenes::TrackingImageVisualizer;
    tool->usedImageIndex = index;
    tool->useMap = true;
    tool->anchorKey = key;
    return tool;
}

// The item panel: the cube and the sphere side by side, at a place of the world.
Ref<SceneObject> BuildItemPanel(const Vector3& position) {
    Ref<SceneObject> panel = SceneObject::Create("AnchorPanel");
    panel->transform()->SetPosition(position);
    // The cube stays at the panel's origin and the sphere moves 0.25 to the right. At a scale of
    // 0.15 that leaves a gap of about 0.1 between them. With the panel at x = 0.35 the sphere
    // stands at x = 0.6.
    engine::Templates::Instantiate(SdkSampleScenes::CubeItem, panel->transform());
    Ref<SceneObject> sphere = engine::Templates::Instantiate(SdkSampleScenes::SphereItem, panel->transform());
    // Cloning can yield null, for instance for a name without a template, so the sphere is tested
    // before it is moved.
    if (sphere) sphere->transform()->SetLocalPosition(Vector3(0.25f, 0.0f, 0.0f));
    return panel;
}

// The label serves both as the object's name and as the visible text. An empty function, such as
// the nullptr passed for Start and Save on the map panel, adds no listener and leaves the click to
// whoever receives the returned button.
Ref<engine::Button> Button(const Ref<SceneObject>& canvas, const char* label, const Vector2& at, std::function<void()> click) {
    Ref<engine::Button> button = notices::TextButton(label, canvas->transform(), at, Vector2(200, 90), label);
    if (click) button->onClick().AddListener(std::move(click));
    return button;
}

// Buttons and the log on a panel 2 m ahead, the item panel above its right half.
void BuildLocalMapExample() {
    SdkSampleScenes::EnableImageTracking();
    Ref<SceneObject> object = SceneObject::Create(LocalMapExample::SCENE_NAME);
    // Kept inactive while it is wired, so the example does not wake before its log, second tool
    // and item panel are set.
    object->SetActive(false);
    ImageTool(object, 0, "ImageAnchor0");
    Ref<LocalMapExample> example = object->AddComponent<LocalMapExample>();
    Ref<SceneObject> second = SceneObject::Create("ImageTrackingAnchorTool2");
    // The first image tool sits on the example's own object; the second lives on a separate object
    // and therefore has to be handed over by field.
    example->m_ImageTrackingAnchorTool2 = ImageTool(second, 1, "ImageAnchor1");

    Ref<SceneObject> canvas = SamplePanels::Canvas("LocalMapPanel", Vector3(0.0f, 0.0f, 2.0f), Vector2(1400, 900));
    Ref<engine::Text> log = notices::Label("Log", canvas->transform(), Vector2(-330, 120), Vector2(680, 560), 22, "");
    log->SetAlignment(engine::TextAnchor::UpperLeft);
    example->debugText = log;
    // Label and member function per button, in order from left to right. A new row needs only a
    // void method without parameters, inherited ones such as SwitchAnchorPanel included.
    const std::pair<const char*, void (LocalMapExample::*)()> buttons[] = {
        {"Panel", &LocalMapExample::SwitchAnchorPanel}, {"Load", &LocalMapExample::Load},
        {"Save", &LocalMapExample::Save},  {"Clear", &LocalMapExample::Clear},
        {"Reset", &LocalMapExample::Reset},
    };
    // Five buttons, 200 wide and 240 apart, run from -480 to 480, which centres the row and leaves
    // gaps of 40. The outer edges reach 580 of the canvas's 700 to either side; a sixth button
    // needs a new start value.
    float x = -480.0f;
    for (const auto& [label, call] : buttons) {
        // The structured binding is copied into a capture of its own, since C++17 does not let a
        // lambda capture one directly. The reference is tested at click time because the example
        // may be destroyed before the button.
        Button(canvas, label, Vector2(x, -300), [example, call = call] {
            if (example) (example.Get()->*call)();
        });
        x += 240.0f;
    }

    // At z = 1.9 the items stand 0.1 in front of the canvas at 2.0; with half a depth of 0.075
    // they do not sink into it.
    example->m_AnchorPanel = BuildItemPanel(Vector3(0.35f, 0.15f, 1.9f))->transform();
    object->SetActive(true);
}

// A mapping run's panel: the menu picks the map or the anchors; the map panel starts a run,
// shows its confidence and the point size and saves the map; the anchors panel places items on
// the saved map, and the image-aligned anchor gets a model.
void BuildOffLineMappingExample() {
    SdkSampleScenes::EnableImageTracking();
    Ref<SceneObject> object = SceneObject::Create("OffLineMappingTool");
    // The tool sleeps until the last line of this builder, when its panels, sliders, buttons and
    // loaders have been assigned.
    object->SetActive(false);
    Ref<OffLineMappingTool> tool = object->AddComponent<OffLineMappingTool>();

    Ref<SceneObject> menu = SamplePanels::Canvas("Menu", Vector3(0.0f, 0.0f, 2.0f), Vector2(600, 300));
    Button(menu, "Map", Vector2(-120, 0), [tool] {
        if (tool) tool->SwitchToMapMode();
    });
    Button(menu, "Anchors", Vector2(120, 0), [tool] {
        if (tool) tool->Load();
    });
    tool->m_Menu = menu;

    Ref<SceneObject> map = SamplePanels::Canvas("MapCreator", Vector3(0.0f, 0.0f, 2.0f), Vector2(900, 500));
    notices::Label("ConfidenceLabel", map->transform(), Vector2(-330, 180), Vector2(200, 50), 22, "Confidence");
    tool->m_ConfidenceTips = notices::Label("ConfidenceTips", map->transform(), Vector2(-180, 180), Vector2(100, 50), 22, "");
    tool->m_ConfidenceSlider = SamplePanels::Slider(map, "ConfidenceSlider", Vector2(120, 180), 0.0f, 5.0f);
    // The slider only displays the confidence, from 0 to 5; the wearer cannot drag it. The point
    // size slider below stays adjustable.
    tool->m_ConfidenceSlider->SetInteractable(false);
    notices::Label("PointSizeLabel", map->transform(), Vector2(-330, 90), Vector2(200, 50), 22, "Point size");
    tool->m_PointSizeSlider = SamplePanels::Slider(map, "PointSizeSlider", Vector2(120, 90), 0.0f, 1.0f);
    // Start and Save occupy the same spot and get no click handler here; the tool receives both
    // buttons.
    tool->m_StartMapBtn = Button(map, "Start", Vector2(-120, -100), nullptr);
    tool->m_SaveMapBtn = Button(map, "Save", Vector2(-120, -100), nullptr);
    Button(map, "Anchors", Vector2(120, -100), [tool] {
        if (tool) tool->Load();
    });
    tool->m_MapCreator = map;

    Ref<SceneObject> anchors = SamplePanels::Canvas("AnchorsCreator", Vector3(0.0f, 0.0f, 2.0f), Vector2(1000, 700));
    // Deactivated before the load tool is added, so that tool's fields are filled before it wakes.
    // The panel is still inactive when this builder returns.
    anchors->SetActive(false);
    Ref<AnchorLoadTool> placing = anchors->AddComponent<AnchorLoadTool>();
    Ref<engine::Text> log = notices::Label("Log", anchors->transform(), Vector2(0, 80), Vector2(900, 460), 22, "");
    log->SetAlignment(engine::TextAnchor::UpperLeft);
    placing->debugText = log;
    Ref<SceneObject> items = BuildItemPanel(Vector3(0.35f, 0.45f, 1.9f));
    // The item panel stands in the world and is not a child of the anchors canvas, so hiding the
    // canvas does not hide it; it needs its own switch.
    items->SetActive(false);
    placing->m_AnchorsHolder = items->transform();
    Button(anchors, "Panel", Vector2(-240, -250), [placing] {
        if (placing) placing->SwitchAnchorPanel();
    });
    Button(anchors, "Clear", Vector2(0, -250), [placing] {
        if (placing) placing->Clear();
    });
    Button(anchors, "Map", Vector2(240, -250), [tool] {
        if (tool) tool->SwitchToMapMode();
    });
    tool->m_AnchorsCreator = anchors;

    // Image tool, anchor loader and synchronization share one object, which the mapping tool
    // receives as a whole through m_AnchorLoaders.
    Ref<SceneObject> loaders = SceneObject::Create("AnchorLoaders");
    ImageTool(loaders, 0, "MapImage0");
    loaders->AddComponent<AnchorLoader>()->AnchorPrefab = SdkSampleScenes::AnchorModel;
    Ref<SceneObject> marker = Shape(engine::PrimitiveType::Sphere, "SynchronizedMarker", engine::Color(1.0f, 0.9f, 0.2f, 1.0f), 0.05f);
    if (Ref<engine::BoxCollider> collider = marker->GetComponent<engine::BoxCollider>()) engine::Object::DestroyImmediate(collider);
    // Parks the marker 100 m below the origin, out of view, until something moves the transform
    // handed over on the next line.
    marker->transform()->SetPosition(Vector3(0.0f, -100.0f, 0.0f));
    loaders->AddComponent<AnchorSynchronization>()->m_SynchronousTransform = marker->transform();
    tool->m_AnchorLoaders = loaders;
    object->SetActive(true);
}

// The point shader's check: random grid points around the wearer, grey by height.
void BuildPointCloudMeshExample() {
    SceneObject::Create("PointCloudMesh")->AddComponent<PointCloudMeshScript>();
}

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid until the
// program ends. Listing the scenes builds no objects; that happens when an entry's function is
// called.
const std::vector<SdkSampleScenes::Scene>& SdkSampleScenes::Scenes() {
    static const std::vector<Scene> scenes = {
        {LocalMapExample::SCENE_NAME, [] { BuildLocalMapExample(); }},
        {OffLineMappingScene, [] { BuildOffLineMappingExample(); }},
        {PointCloudMeshScene, [] { BuildPointCloudMeshExample(); }},
    };
    return scenes;
}

// Changes the configurations in place and reaches only the sessions that exist at the time of the
// call, so a session created later is not covered. A session without a configuration is skipped,
// and the database is loaded anew for each of the others.
void SdkSampleScenes::EnableImageTracking() {
    const std::filesystem::path database =
        std::filesystem::path(engine::Application::dataPath()) / "glasses" / "TrackingImages" / "SampleImages.json";
    for (Ref<ZVSessionBehaviour> session : engine::Object::FindObjectsOfType<ZVSessionBehaviour>(true)) {
        if (!session->SessionConfig) continue;
        session->SessionConfig->ImageTrackingMode = TrackableImageFindingMode::ENABLE;
        session->SessionConfig->TrackingImageDatabase = ZVTrackingImageDatabase::Load(database);
    }
}

// Binds each template name to the function that builds its object. The item factories pass their
// own name on to Item, which stores it as the item's template path.
void SdkSampleScenes::RegisterTemplates() {
    engine::Templates::Register(CubeItem, [] {
        return Item(engine::PrimitiveType::Cube, "Cube", CubeItem, engine::Color(0.95f, 0.55f, 0.15f, 1.0f));
    });
    engine::Templates::Register(SphereItem, [] {
        return Item(engine::PrimitiveType::Sphere, "Sphere", SphereItem, engine::Color(0.3f, 0.85f, 0.45f, 1.0f));
    });
    engine::Templates::Register(TrackingImageVisualizer, [] { return BuildVisualizer(); });
    engine::Templates::Register(AnchorModel, [] {
        Ref<SceneObject> model = Shape(engine::PrimitiveType::Cylinder, "AnchorModel", engine::Color(0.9f, 0.3f, 0.8f, 1.0f), 0.08f);
        if (Ref<engine::BoxCollider> collider = model->GetComponent<engine::BoxCollider>()) engine::Object::DestroyImmediate(collider);
        return model;
    });
}

}  // namespace dirudu
