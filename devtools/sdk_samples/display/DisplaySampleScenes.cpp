/*
 * Builds each display sample scene in code and lists the builders by name, so that a scene's
 * objects come into being only when its entry is called. A builder creates its panel and shapes
 * through SamplePanels, then adds the sample's component and sets its fields. Where a component
 * needs its fields or its place before it starts, its object is kept inactive until they are set.
 * Things held in the hand share one mounting component, which waits for the controller's anchors.
 * The pen scene also needs the stroke template, so RegisterTemplates has to run before anything is
 * drawn.
 */
#include "devtools/sdk_samples/display/DisplaySampleScenes.h"

#include <string>

#include "devtools/sdk_samples/display/ColoredPen.h"
#include "devtools/sdk_samples/display/FocusItem.h"
#include "devtools/sdk_samples/display/FocusManager.h"
#include "devtools/sdk_samples/display/ObjectGrid.h"
#include "devtools/sdk_samples/display/PupilDistanceAdjustment.h"
#include "devtools/sdk_samples/display/RecyclableToys.h"
#include "devtools/sdk_samples/display/RenderStandlone.h"
#include "devtools/sdk_samples/display/SwitchPlaneDetect.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/grab/ZVGrabber.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Puts its object in the right controller's hand as soon as the controller's anchors exist.
class RightControllerMount : public engine::Behaviour {
public:
    Vector3 offset;
    void Update() override {
        if (m_Mounted) return;
        const Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
        // Without anchors or a hand anchor the object stays where it is and the next frame tries
        // again.
        const Ref<engine::Transform> hand = anchors ? anchors->GetAnchor(ControllerAnchorEnum::RightModelAnchor) : nullptr;
        if (!hand) return;
        // Parenting without keeping the world pose leaves the local rotation and scale as the
        // builder set them; the offset then replaces the local position. This order matters, as
        // the offset is measured in the hand's space.
        transform()->SetParent(hand, false);
        transform()->SetLocalPosition(offset);
        // Set only after a successful mount, so later frames leave the object alone and other code
        // may move it.
        m_Mounted = true;
    }

private:
    bool m_Mounted = false;
};

void BuildPupilDistance() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("PupilDistancePanel", Vector3(0, -0.1f, 2.0f), Vector2(900, 400));
    Ref<SceneObject> object = SceneObject::Create("PupilDistanceAdjustment");
    // Inactive while the label, slider and toggle are assigned, because the component's set-up
    // uses them once and skips those it does not find.
    object->SetActive(false);
    Ref<PupilDistanceAdjustment> adjustment = object->AddComponent<PupilDistanceAdjustment>();
    adjustment->m_Value = SamplePanels::Label(canvas, "Value", Vector2(0, 120), Vector2(800, 60), "Value:");
    adjustment->m_DistanceAdjSlider = SamplePanels::Slider(canvas, "DistanceSlider", Vector2(0, 0), 0.0f, 1.0f);
    SamplePanels::Label(canvas, "NativeLabel", Vector2(-80, -120), Vector2(200, 60), "Native");
    adjustment->m_NativeToggle = SamplePanels::Toggle(canvas, "NativeToggle", Vector2(60, -120));
    object->SetActive(true);
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> cube = SamplePanels::Shape(PrimitiveType::Cube, "Cube" + std::to_string(i), Color(0.9f, 0.5f, 0.2f, 1), 0.2f);
        // The cubes step to the right and away from the wearer, at x -0.6, 0 and 0.6 with z 1.2,
        // 1.8 and 2.4, so a changed eye distance can be judged at several depths.
        cube->transform()->SetPosition(Vector3(-0.6f + 0.6f * static_cast<float>(i), -0.4f, 1.2f + 0.6f * static_cast<float>(i)));
    }
}

// Two cameras of the scene's own, side by side like eyes, drive the stereo renderer.
void BuildRenderStandalone() {
    Ref<SceneObject> head = SceneObject::Create("StandaloneHead");
    Ref<SceneObject> object = SceneObject::Create("RenderStandlone", head->transform());
    // The component is switched on only after both cameras exist and are assigned.
    object->SetActive(false);
    Ref<RenderStandlone> standalone = object->AddComponent<RenderStandlone>();
    auto eye = [&](const char* name, float x) {
        Ref<SceneObject> camera = SceneObject::Create(name, head->transform());
        camera->transform()->SetLocalPosition(Vector3(x, 0, 0));
        return camera->AddComponent<engine::Camera>();
    };
    // The eyes sit 0.032 to either side of the head, 0.064 apart.
    standalone->left = eye("StandaloneLeftCamera", -0.032f);
    standalone->right = eye("StandaloneRightCamera", 0.032f);
    object->SetActive(true);
    Ref<SceneObject> sphere = SamplePanels::Shape(PrimitiveType::Sphere, "Sphere", Color(0.3f, 0.8f, 0.5f, 1), 0.3f);
    sphere->transform()->SetPosition(Vector3(0, 0, 1.5f));
}

void BuildSwitchPlaneDetect() {
    Ref<SceneObject> canvas = SamplePanels::Canvas("SwitchPlaneDetectPanel", Vector3(0, -0.1f, 2.0f), Vector2(700, 300));
    Ref<SwitchPlaneDetect> switcher = canvas->AddComponent<SwitchPlaneDetect>();
    Ref<engine::Text> state = SamplePanels::Label(canvas, "State", Vector2(0, 80), Vector2(600, 60), "");
    // Reads the state back from the session's config instead of assuming what the button did.
    // Without a config the label keeps its text. The buttons hold copies of this lambda, so it
    // outlives the builder.
    auto show = [state] {
        const std::shared_ptr<ZVSessionConfig> config = ZVSessionManager::Instance().SessionConfig();
        if (state && config)
            state->SetText(config->PlaneFindingMode == TrackablePlaneFindingMode::DISABLE ? "Plane detection off"
                                                                                            : "Plane detection on");
    };
    SamplePanels::Button(canvas, "Enable", Vector2(-130, -60), [switcher, show] {
        if (switcher) switcher->EnablePlaneDetect();
        show();
    });
    SamplePanels::Button(canvas, "Disable", Vector2(130, -60), [switcher, show] {
        if (switcher) switcher->DisablePlaneDetect();
        show();
    });
    // Fills the label, created empty, before any button is pressed.
    show();
}

// Three boxes to look at, each with its frame; the gaze highlights one at a time.
void BuildFocus() {
    // The manager finds the boxes by casting a ray, so it needs no list of them and may be created
    // first.
    SceneObject::Create("FocusManager")->AddComponent<FocusManager>();
    const Color colours[] = {Color(0.9f, 0.3f, 0.3f, 1), Color(0.3f, 0.9f, 0.4f, 1), Color(0.3f, 0.5f, 1.0f, 1)};
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> box = SamplePanels::Shape(PrimitiveType::Cube, "FocusItem" + std::to_string(i), colours[i], 0.3f);
        // The boxes stand at x -0.8, 0 and 0.8 with z 1.5, 2.0 and 2.5, so moving the gaze from
        // one to the next also changes the focus distance.
        box->transform()->SetPosition(Vector3(-0.8f + 0.8f * static_cast<float>(i), 0.0f, 1.5f + 0.5f * static_cast<float>(i)));
        // A bright plate just behind the box shows round its edges.
        Ref<SceneObject> frame = SamplePanels::Shape(PrimitiveType::Quad, "Frame", Color(1.0f, 0.85f, 0.2f, 1), 1.4f, false);
        frame->transform()->SetParent(box->transform(), false);
        // Measured in the box's own units: a unit cube's back face lies at 0.5, so 0.55 leaves a
        // small gap and the two faces do not flicker through each other.
        frame->transform()->SetLocalPosition(Vector3(0, 0, 0.55f));
        // Hidden until FocusItem::OnEnter shows it.
        frame->SetActive(false);
        box->AddComponent<FocusItem>()->FrameObj = frame;
    }
}

void BuildColoredPen() {
    Ref<SceneObject> pen = SamplePanels::Shape(PrimitiveType::Cylinder, "ColoredPen", Color(0.95f, 0.8f, 0.2f, 1), 1.0f, false);
    pen->transform()->SetLocalScale(Vector3(0.015f, 0.06f, 0.015f));
    // Turns the cylinder's long axis from y to z, the direction in which the offset and the tip
    // are laid out.
    pen->transform()->SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    pen->AddComponent<RightControllerMount>()->offset = Vector3(0, 0, 0.08f);
    // The tip and the strokes hang under a holder of unit scale, so that strokes keep their widths.
    Ref<SceneObject> holder = SceneObject::Create("PenHolder");
    holder->AddComponent<RightControllerMount>()->offset = Vector3::zero;
    Ref<SceneObject> tip = SceneObject::Create("PenPoint", holder->transform());
    // The tip's 0.14 is the pen's 0.08 offset plus its 0.06 length scale. The pen and the holder
    // are mounted separately on the same anchor, so a change to the pen's length or offset has to
    // be repeated here.
    tip->transform()->SetLocalPosition(Vector3(0, 0, 0.14f));
    // ColoredPen parents its strokes to its own object, and this one is not mounted on the hand,
    // so finished strokes do not follow the controller.
    Ref<ColoredPen> colored = SceneObject::Create("Strokes")->AddComponent<ColoredPen>();
    colored->lineRendererPrefab = DisplaySampleScenes::PenStroke;
    colored->penPoint = tip->transform();
    Ref<SceneObject> canvas = SamplePanels::Canvas("ColoredPenPanel", Vector3(0, 0.4f, 2.5f), Vector2(900, 120));
    SamplePanels::Label(canvas, "Hint", Vector2(0, 0), Vector2(860, 100), "Hold TRIGGER to draw");
}

// Toys on a 2 × 3 grid within reach of a grab stick in the right hand; dropped, they fall and
// come back.
void BuildRecyclableToys() {
    // The grid lies flat (its rows run away from the wearer) on a shelf.
    Ref<SceneObject> grid = SceneObject::Create("ToyGrid");
    grid->transform()->SetPositionAndRotation(Vector3(0, -0.15f, 0.45f), engine::Quaternion::Euler(90, 0, 0));
    Ref<SceneObject> shelf = SamplePanels::Shape(PrimitiveType::Cube, "Shelf", Color(0.45f, 0.35f, 0.25f, 1), 1.0f);
    shelf->transform()->SetLocalScale(Vector3(0.6f, 0.04f, 0.4f));
    // The shelf's top is at -0.22 + 0.02 = -0.20. A cube of 0.1 centred at the grid's height of
    // -0.15 has its underside at -0.20 too, so it starts resting on the shelf. Move the grid and
    // the shelf together.
    shelf->transform()->SetPosition(Vector3(0, -0.22f, 0.45f));
    Ref<ObjectGrid> layout = grid->AddComponent<ObjectGrid>();
    layout->row = 2;
    layout->col = 3;
    layout->Spacing = Vector2(0.15f, 0.15f);
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule};
    // Six toys fill the 2 × 3 cells, each shape appearing twice; a seventh would get no cell from
    // the grid.
    for (int i = 0; i < 6; ++i) {
        Ref<SceneObject> toy = SamplePanels::Shape(shapes[i % 3], "Toy" + std::to_string(i),
                                                   Color(0.2f + 0.13f * static_cast<float>(i), 0.6f, 0.9f - 0.1f * static_cast<float>(i), 1), 0.1f);
        // Kept inactive so that neither physics nor the toy's own component runs before the grid
        // has given it a place.
        toy->SetActive(false);
        toy->transform()->SetParent(grid->transform(), false);
        toy->AddComponent<engine::Rigidbody>();
        toy->AddComponent<RecyclableToys>();
    }
    // Has to come after all toys are children and before they are switched on: it places the
    // children present at the call, and an active body would already be falling.
    layout->Range();
    for (int i = 0; i < grid->transform()->childCount(); ++i) grid->transform()->GetChild(i)->sceneObject()->SetActive(true);

    Ref<SceneObject> stick = SamplePanels::Shape(PrimitiveType::Sphere, "GrabStick", Color(1, 1, 1, 0.6f), 0.03f);
    // A trigger reports the toys it touches without pushing them off the shelf.
    if (Ref<engine::Collider> collider = stick->GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
    stick->AddComponent<RightControllerMount>()->offset = Vector3(0, 0, 0.5f);
    stick->AddComponent<engine::Rigidbody>();
    stick->AddComponent<ZVGrabber>();
    Ref<SceneObject> canvas = SamplePanels::Canvas("ToysPanel", Vector3(0, 0.4f, 2.5f), Vector2(900, 120));
    SamplePanels::Label(canvas, "Hint", Vector2(0, 0), Vector2(860, 100), "Touch a toy, hold GRIP to grab it");
}

}  // namespace

const std::vector<DisplaySampleScenes::Scene>& DisplaySampleScenes::Scenes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Making the list runs no builder.
    static const std::vector<Scene> scenes = {
        {PupilDistanceScene, [] { BuildPupilDistance(); }},
        {RenderStandaloneScene, [] { BuildRenderStandalone(); }},
        {SwitchPlaneDetectScene, [] { BuildSwitchPlaneDetect(); }},
        {FocusScene, [] { BuildFocus(); }},
        {ColoredPenScene, [] { BuildColoredPen(); }},
        {RecyclableToysScene, [] { BuildRecyclableToys(); }},
    };
    return scenes;
}

void DisplaySampleScenes::RegisterTemplates() {
    engine::Templates::Register(PenStroke, [] {
        Ref<SceneObject> stroke = SceneObject::Create("ColoredPenStroke");
        Ref<engine::LineRenderer> line = stroke->AddComponent<engine::LineRenderer>();
        // The colour is set through the renderer afterwards, so the material has to be assigned
        // first.
        line->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color")));
        line->sharedMaterial()->SetColor(Color(1.0f, 0.45f, 0.2f, 1));
        // Starts without points and inactive; ColoredPen switches its clone on and supplies the
        // positions.
        line->SetPositionCount(0);
        stroke->SetActive(false);
        return stroke;
    });
}

}  // namespace dirudu
