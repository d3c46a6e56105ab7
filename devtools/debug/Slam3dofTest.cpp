/*
 * Builds and drives a head-tracking check: a plate that stays put in the world while the head
 * moves, and a control panel that follows the head. RegisterTemplate registers a factory that
 * creates the objects, fills the component's references and ties the buttons to the methods here.
 * Start hides the plate and the panel, Update copies the head's pose to the HUD, and RestartTest
 * places and shows the plate, which Higher and Lower then move. The references may be null, so the
 * methods that use them test them first.
 */
#include "devtools/debug/Slam3dofTest.h"

#include "devtools/debug/DebugViewLayout.h"
#include "devtools/debug/TestsAroundZVSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {

using engine::Vector3;

// Both begin hidden: the plate until the first RestartTest, the panel until the HUD button is
// clicked.
void Slam3dofTest::Start() {
    if (measurePlate) measurePlate->sceneObject()->SetActive(false);
    if (hudCtrlPanelGo) hudCtrlPanelGo->SetActive(false);
    engine::Object::DontDestroyOnLoad(sceneObject());
}

void Slam3dofTest::Update() {
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    if (!head || !hudUI) return;
    // The canvas hangs under hudUI, so taking the head's full rotation, pitch and roll included,
    // keeps it at one spot in the view.
    hudUI->SetPositionAndRotation(head->position(), head->rotation());
}

void Slam3dofTest::RestartTest() {
    const engine::Ref<engine::Transform> head = ZVInput::CameraCenter();
    if (!head || !measurePlate) return;
    // Without a parent the plate cannot be carried along by the rig; on a repeated restart it is
    // already detached.
    measurePlate->SetParent(nullptr);
    // The offset is negative by default, so it is added, not subtracted: a head at height 1.6 puts
    // the plate at 1.25.
    measurePlate->SetPosition(head->position() + Vector3::up * m_OffsetY);
    // Level whatever the head's pitch: only its heading turns the plate.
    const Vector3 heading = Vector3::ProjectOnPlane(head->forward(), Vector3::up);
    measurePlate->SetRotation(engine::Quaternion::LookRotation(heading, Vector3::up));
    measurePlate->sceneObject()->SetActive(true);
}

// Moves the plate but leaves m_OffsetY as it is, so the next RestartTest drops the nudges. Four
// clicks raise it by 2 cm.
void Slam3dofTest::Higher() {
    if (measurePlate) measurePlate->SetPosition(measurePlate->position() + Vector3::up * STEP);
}

void Slam3dofTest::Lower() {
    if (measurePlate) measurePlate->SetPosition(measurePlate->position() - Vector3::up * STEP);
}

// The button bound to this sits on the canvas beside the panel, not inside it, so it can still be
// clicked while the panel is hidden.
void Slam3dofTest::ToggleActiveHUDUI() {
    if (hudCtrlPanelGo) hudCtrlPanelGo->SetActive(!hudCtrlPanelGo->activeSelf());
}

// Only stores the factory; the objects are made when the template is instantiated, so this has to
// run before TestsAroundZVSDK::Init.
void Slam3dofTest::RegisterTemplate() {
    engine::Templates::Register(TestsAroundZVSDK::SLAM_3DOF_TEST, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Slam3dofTest");
        engine::Ref<Slam3dofTest> rig = root->AddComponent<Slam3dofTest>();
        // A thin 30 cm square with a bar along its forward edge, so its heading shows.
        engine::Ref<engine::SceneObject> plate = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        plate->SetName("MeasurePlate");
        plate->transform()->SetParent(root->transform(), false);
        plate->transform()->SetLocalScale(Vector3(0.3f, 0.004f, 0.3f));
        if (engine::Ref<engine::MeshRenderer> renderer = plate->GetComponent<engine::MeshRenderer>())
            renderer->material()->SetColor(engine::Color(0.2f, 0.8f, 0.9f, 0.8f));
        // With no collider on the plate or its bar, neither can be hit by physics rays or bodies.
        if (engine::Ref<engine::BoxCollider> collider = plate->GetComponent<engine::BoxCollider>())
            engine::Object::DestroyImmediate(collider);
        engine::Ref<engine::SceneObject> edge = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        edge->SetName("ForwardEdge");
        edge->transform()->SetParent(plate->transform(), false);
        // The bar's numbers are scaled by the plate: in z its centre lies at 0.45 * 0.3 = 0.135 m
        // and its depth is 0.1 * 0.3 = 0.03 m, so it runs from 0.12 to 0.15 m and ends flush with
        // the plate's edge.
        edge->transform()->SetLocalPosition(Vector3(0.0f, 1.0f, 0.45f));
        edge->transform()->SetLocalScale(Vector3(1.0f, 2.0f, 0.1f));
        if (engine::Ref<engine::BoxCollider> collider = edge->GetComponent<engine::BoxCollider>())
            engine::Object::DestroyImmediate(collider);
        rig->measurePlate = plate->transform();

        engine::Ref<engine::SceneObject> hud = engine::SceneObject::Create("HudUI", root->transform());
        rig->hudUI = hud->transform();
        // The canvas stands 1.2 m ahead and a little low, a millimetre a unit.
        engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Create("HudCanvas", hud->transform());
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({700, 420});
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        canvas->AddComponent<CanvasRaycastTarget>();
        canvas->transform()->SetLocalPosition(Vector3(0.0f, -0.25f, 1.2f));
        // 700 by 420 units become 0.7 by 0.42 m.
        canvas->transform()->SetLocalScale(Vector3(0.001f, 0.001f, 0.001f));
        const engine::Ref<Slam3dofTest> bound = rig;
        // Taking the method as a member pointer lets one helper serve all four buttons; the
        // reference is tested at each click, before the call.
        const auto bind = [bound](const engine::Ref<engine::Button>& button, void (Slam3dofTest::*step)()) {
            button->onClick().AddListener([bound, step] {
                if (bound) (bound.Get()->*step)();
            });
        };
        bind(debugview::TextButton("HUD", canvas->transform(), {0, 170}, {200, 70}, "HUD", 28), &Slam3dofTest::ToggleActiveHUDUI);
        engine::Ref<engine::Image> panel =
            debugview::Panel("CtrlPanel", canvas->transform(), {0, -40}, {700, 320}, engine::Color(0.08f, 0.08f, 0.1f, 0.7f));
        rig->hudCtrlPanelGo = panel->sceneObject();
        bind(debugview::TextButton("Restart", panel->transform(), {0, 90}, {300, 80}, "RestartTest", 28), &Slam3dofTest::RestartTest);
        bind(debugview::TextButton("Higher", panel->transform(), {-170, -40}, {300, 80}, "Higher", 28), &Slam3dofTest::Higher);
        bind(debugview::TextButton("Lower", panel->transform(), {170, -40}, {300, 80}, "Lower", 28), &Slam3dofTest::Lower);
        return root;
    });
}

}  // namespace dirudu
