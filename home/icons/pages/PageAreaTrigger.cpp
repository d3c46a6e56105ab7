/*
 * Builds a thin box under a given root and tracks whether a trigger press belongs to it. Update
 * samples the button and casts a ray at the press and, if that began on the box, while it is held.
 */
#include "home/icons/pages/PageAreaTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/settings/Constant.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

engine::Ref<PageAreaTrigger> PageAreaTrigger::Create(float w, float h, const engine::Ref<engine::Transform>& root) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("PageAreaTrigger", root);
    object->SetLayer(Constant::PageTrigger);
    object->transform()->SetLocalScale(engine::Vector3(w, h, 0.05f));
    object->AddComponent<engine::BoxCollider>();
    return object->AddComponent<PageAreaTrigger>();
}

void PageAreaTrigger::Update() {
    if (!ZVInput::GetButton(ControllerButton::TRIGGER)) {
        m_PressDownAtThis = false;
        isTrigger = false;
        return;
    }
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        RayTest();
        // A press that begins off the box stays ignored until release, even if the laser moves
        // onto it; one that began on it counts again when the laser returns.
        m_PressDownAtThis = isTrigger;
    } else if (m_PressDownAtThis) {
        RayTest();
    }
}

void PageAreaTrigger::RayTest() {
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster) {
        isTrigger = false;
        return;
    }
    m_InputTran = raycaster->transform();
    const engine::Ray ray(m_InputTran->position(), m_InputTran->forward());
    // The mask holds just this object's layer bit: layer 8 gives 1 << 8 = 256.
    isTrigger = engine::Physics::Raycast(ray, RAY_LENGTH, 1 << sceneObject()->layer());
}

}  // namespace dirudu
