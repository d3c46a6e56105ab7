/*
 * Builds three sample scenes in code and registers the two tip templates that the mode scene uses.
 * Scenes hands out a table pairing each scene with its builder, and a builder creates objects,
 * adds components, sets their fields and wires the panels' controls to them. Objects whose
 * components need their fields set first are built inactive and then switched on. Control
 * callbacks hold references and test them, since a panel and what it controls are separate
 * objects. RegisterTemplates has to run before the first tip is shown, because tips are found by
 * name.
 */
#include "devtools/sdk_samples/tracking/TrackingSampleScenes.h"

#include <string>

#include "devtools/sdk_samples/input/ControllerSamples.h"
#include "devtools/sdk_samples/input/HandAndTrackableSampleScenes.h"
#include "devtools/sdk_samples/tracking/AutoRotate.h"
#include "devtools/sdk_samples/tracking/CameraResetController.h"
#include "devtools/sdk_samples/tracking/ChangeModeController.h"
#include "devtools/sdk_samples/tracking/EnsureSlamTrackingMode.h"
#include "devtools/sdk_samples/tracking/GetSurportedFeatures.h"
#include "devtools/sdk_samples/tracking/MoveWithCamera.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "devtools/sdk_samples/tracking/SessionEventsListener.h"
#include "devtools/sdk_samples/tracking/SetFocusPlaneTool.h"
#include "devtools/sdk_samples/tracking/SlamProviderSimulator.h"
#include "devtools/sdk_samples/tracking/TargetModelDisplayCtrl.h"
#include "devtools/sdk_samples/tracking/TrackingInfomationTips.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/notices/NoticeViews.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Cubes around the wearer, to see the head move.
void BuildRoom() {
    // Eight steps of 45 degrees close a ring of 3 m radius: cube 0 stands at (0, 0, 3), cube 4
    // behind at (0, 0, -3). Red rises from 0.30 to 0.86 around the ring, so each cube has its own
    // shade.
    for (int i = 0; i < 8; ++i) {
        Ref<SceneObject> cube = SamplePanels::Shape(PrimitiveType::Cube, "RoomCube" + std::to_string(i),
                                                    Color(0.3f + 0.08f * static_cast<float>(i), 0.5f, 0.8f, 1), 0.25f);
        const engine::Quaternion turn = engine::Quaternion::Euler(0, 45.0f * static_cast<float>(i), 0);
        cube->transform()->SetPosition(turn * Vector3(0, 0, 3.0f));
    }
}

// A text 1.2 m in front of the eyes.
Ref<SceneObject> Tip(const char* name, const char* text) {
    Ref<SceneObject> tip = notices::WorldCanvas(name, {}, Vector2(900, 200));
    // A local position, because TrackingInfomationTips makes the tip under the centre camera and
    // it then moves with the head.
    tip->transform()->SetLocalPosition(Vector3(0, 0, 1.2f));
    notices::Panel("Background", tip->transform(), Vector2(0, 0), Vector2(900, 200), Color(0.05f, 0.05f, 0.08f, 0.85f));
    notices::Label("Text", tip->transform(), Vector2(0, 0), Vector2(860, 180), 34, text);
    // Nothing shows until ShowTips activates the tip, after it has set the layer.
    tip->SetActive(false);
    return tip;
}

// The mode buttons, the log of the session's events and the features, the recentring APP click,
// the focus plane on what the head looks at and the tips while tracking starts or is lost.
void BuildChangeMode() {
    Ref<SceneObject> object = SceneObject::Create("TrackingSamples");
    // Components added to an inactive object do not wake. Awake and Start therefore wait for
    // SetActive(true) below, when the tracking type is set and all the components are in place.
    object->SetActive(false);
    object->AddComponent<EnsureSlamTrackingMode>()->m_TrackingType = TrackingType::Tracking6Dof;
    object->AddComponent<SessionEventsListener>();
    object->AddComponent<GetSurportedFeatures>();
    object->AddComponent<CameraResetController>();
    object->AddComponent<SetFocusPlaneTool>();
    Ref<ChangeModeController> modes = object->AddComponent<ChangeModeController>();
    object->SetActive(true);
    // A singleton outlives its scene with its whole object, so it has one of its own.
    Ref<SceneObject> tips = SceneObject::Create("TrackingInfomationTips");
    tips->SetActive(false);
    // The field is a mask, so the layer number becomes a single bit here and LayerMaskToLayer
    // turns it back for SetLayer. It is set while the object is inactive, as Start already shows a
    // tip with it.
    tips->AddComponent<TrackingInfomationTips>()->m_TipsLayer = 1 << TrackingSampleScenes::TipsLayer;
    tips->SetActive(true);

    Ref<SceneObject> canvas = SamplePanels::Canvas("ChangeModePanel", Vector3(0, -0.2f, 2.0f), Vector2(1100, 260));
    SamplePanels::Label(canvas, "Title", Vector2(0, 80), Vector2(1000, 60), "Head tracking mode (APP recentres)");
    // Member function pointers let one loop make all the mode buttons; a further mode is one more
    // row, with the starting x and the panel's width to match.
    const std::pair<const char*, void (ChangeModeController::*)()> buttons[] = {
        {"6DoF", &ChangeModeController::ChangeTo6Dof},
        {"3DoF", &ChangeModeController::ChangeTo3Dof},
        {"0DoF", &ChangeModeController::ChangeTo0Dof},
        {"0DoF Stable", &ChangeModeController::ChangeTo0DofStable},
    };
    // Four buttons of 220 at steps of 260 leave gaps of 40 and sit at -390, -130, 130 and 390. The
    // outer edges reach 500 to each side, inside the panel's 550.
    float x = -390.0f;
    for (const auto& [label, call] : buttons) {
        // C++17 does not let a lambda capture a structured binding directly, so call = call makes
        // a copy under the same name. The copy also outlives the loop, as a click needs.
        SamplePanels::Button(canvas, label, Vector2(x, -40), [modes, call = call] {
            if (modes) (modes.Get()->*call)();
        });
        x += 260.0f;
    }
    BuildRoom();
}

// A panel that glides after the head, a marker held rigidly before it, a spinning cube and a
// model that the touch pad turns and the panel above it scales and colours.
void BuildHeadFollow() {
    Ref<SceneObject> follower = SamplePanels::Canvas("SmoothFollowPanel", Vector3(0, -0.3f, 1.8f), Vector2(700, 120));
    SamplePanels::Label(follower, "Text", Vector2(0, 0), Vector2(660, 100), "Smooth follow");
    follower->AddComponent<CameraSmoothFollow>()->Anchor = 7;

    // The last argument takes the collider off, so a marker carried in front of the head does not
    // stop rays.
    Ref<SceneObject> marker = SamplePanels::Shape(PrimitiveType::Sphere, "MoveWithCamera", Color(1, 0.9f, 0.2f, 1), 0.03f, false);
    // Has to be in place before MoveWithCamera starts, as the distance is measured from here. With
    // the head at the origin that is about 1.53 m, and the marker then hangs that far straight
    // ahead, no longer up and to the side.
    marker->transform()->SetPosition(Vector3(0.25f, 0.15f, 1.5f));
    marker->AddComponent<MoveWithCamera>();

    Ref<SceneObject> spinner = SamplePanels::Shape(PrimitiveType::Cube, "AutoRotate", Color(0.9f, 0.4f, 0.3f, 1), 0.25f);
    spinner->transform()->SetPosition(Vector3(-0.6f, 0.0f, 2.0f));
    spinner->AddComponent<AutoRotate>();

    // The viewer scales the target from 1 to 3; the capsule inside it is 0.15 m wide.
    Ref<SceneObject> model = SceneObject::Create("ModelTarget");
    model->transform()->SetPosition(Vector3(0.6f, 0.0f, 2.0f));
    Ref<SceneObject> capsule = SamplePanels::Shape(PrimitiveType::Capsule, "Model", Color::white, 0.15f);
    // With false the capsule keeps its local values under the new parent, so its 0.15 is
    // multiplied by the target's scale: 0.45 m wide at scale 3. The tilt set next is on the
    // capsule and not on the target, so ResetModel leaves it alone.
    capsule->transform()->SetParent(model->transform(), false);
    capsule->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 60));
    Ref<SceneObject> viewer = SceneObject::Create("TargetModelDisplayCtrl");
    viewer->SetActive(false);
    Ref<TargetModelDisplayCtrl> ctrl = viewer->AddComponent<TargetModelDisplayCtrl>();
    // Both references are set before the viewer is activated, because its Start resets the model
    // through them and skips whichever is empty.
    ctrl->modelTarget = model->transform();
    ctrl->modelRenderer = capsule->GetComponent<engine::MeshRenderer>();
    // The phone's controller screen gets the viewer's controls too.
    viewer->AddComponent<UserDefinePanel>()->m_UserDefinePanel = HandAndTrackableSampleScenes::ModelControlsPanel;
    viewer->SetActive(true);

    Ref<SceneObject> canvas = SamplePanels::Canvas("ModelPanel", Vector3(0.6f, 0.4f, 2.0f), Vector2(900, 300));
    // The slider's 0 to 1 is the input of ChangeModelScale's smooth step and not a scale; 0 means
    // minScale.
    Ref<engine::Slider> scale = SamplePanels::Slider(canvas, "Scale", Vector2(0, 90), 0.0f, 1.0f);
    scale->onValueChanged().AddListener([ctrl](float value) {
        if (ctrl) ctrl->ChangeModelScale(value);
    });
    const std::pair<const char*, Color> colours[] = {{"Red", Color(0.9f, 0.2f, 0.2f, 1)}, {"Green", Color(0.2f, 0.8f, 0.3f, 1)},
                                                     {"Blue", Color(0.25f, 0.4f, 1.0f, 1)}};
    // The three colours go to -330, -110 and 110, and the loop leaves x at 330 for Reset. Steps
    // equal the button width, so the row reaches 440 to each side of a panel that ends at 450: a
    // fifth button needs a wider panel.
    float x = -330.0f;
    for (const auto& [label, colour] : colours) {
        SamplePanels::Button(canvas, label, Vector2(x, -60), [ctrl, colour = colour] {
            if (ctrl) ctrl->ChangeModelColor(colour);
        });
        x += 220.0f;
    }
    SamplePanels::Button(canvas, "Reset", Vector2(x, -60), [ctrl, scale] {
        // Moves the slider back without calling its listener, since ResetModel sets the scale
        // itself.
        if (scale) scale->SetValueWithoutNotify(0.0f);
        if (ctrl) ctrl->ResetModel();
    });
}

// The head follows a scene object that turns slowly on the spot, instead of the glasses.
void BuildSlamProvider() {
    Ref<SceneObject> head = SceneObject::Create("SimulatedHead");
    // AutoRotate turns the object and SlamProviderSimulator reports that object's pose as the
    // head's, so the view turns past the ring of cubes although the glasses stay still.
    head->AddComponent<AutoRotate>();
    head->AddComponent<SlamProviderSimulator>();
    BuildRoom();
}

}  // namespace

const std::vector<TrackingSampleScenes::Scene>& TrackingSampleScenes::Scenes() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid. Making the table builds no scene; that happens when an entry's function is called.
    static const std::vector<Scene> scenes = {
        {ChangeModeScene, [] { BuildChangeMode(); }},
        {HeadFollowScene, [] { BuildHeadFollow(); }},
        {SlamProviderScene, [] { BuildSlamProvider(); }},
    };
    return scenes;
}

// The names have to match those TemplateName returns in TrackingInfomationTips.cpp, as the text is
// the only link between the two.
void TrackingSampleScenes::RegisterTemplates() {
    engine::Templates::Register("UnInitializedTip", [] { return Tip("UnInitializedTip", "Head tracking is starting..."); });
    engine::Templates::Register("LostTrackingTip", [] { return Tip("LostTrackingTip", "Head tracking is lost"); });
}

}  // namespace dirudu
