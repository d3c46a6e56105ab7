/*
 * Keeps up to two controller models in step with the controller states. After each state refresh
 * UpdateSlot creates a missing model, removes one whose controller type has none, and passes
 * visibility and state on. Init has to supply the states first, since updates do nothing without
 * them.
 */
#include "sdk/input/visuals/ControllerVisualManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "sdk/input/visuals/ControllerVisualFactory.h"

namespace dirudu {

// Keeps only the pointer, so the states must outlive the updates of this component.
void ControllerVisualManager::Init(ControllerStates* states) { m_States = states; }

engine::Ref<IControllerVisual> ControllerVisualManager::Visual(int index) const {
    // The private methods index the array without this check; their callers pass only 0 or 1.
    return index >= 0 && index < 2 ? m_ControllerVisuals[index] : engine::Ref<IControllerVisual>();
}

void ControllerVisualManager::OnEnable() {
    ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &ControllerVisualManager::OnControllerStatesUpdated);
}

void ControllerVisualManager::OnDisable() {
    ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &ControllerVisualManager::OnControllerStatesUpdated);
}

void ControllerVisualManager::OnControllerStatesUpdated() {
    if (!m_States) return;
    if (ZVInput::GetAvailableControllersCount() >= 2) {
        UpdateSlot(0, (*m_States)[0]);
        UpdateSlot(1, (*m_States)[1]);
        return;
    }
    // A count of zero also comes here and is treated like one controller. The state is read from
    // entry 0 for either hand; only the slot differs. For a left domain hand, slot 1 is updated
    // and slot 0 is emptied.
    const int domainSlot = ZVInput::DomainHand() == ControllerHandEnum::Right ? 0 : 1;
    UpdateSlot(domainSlot, (*m_States)[0]);
    DestroyVisual(1 - domainSlot);
}

void ControllerVisualManager::UpdateSlot(int index, const ControllerState& state) {
    const ControllerVisualType type = ControllerVisualFactory::GetDefaultVisualType(state.controllerType);
    if (type == ControllerVisualType::None)
        DestroyVisual(index);
    else if (!m_ControllerVisuals[index])
        CreateControllerVisual(index, type);
    // Tested again because creation can fail; the slot then stays empty and the next update tries
    // once more.
    if (engine::Ref<IControllerVisual> visual = m_ControllerVisuals[index]) {
        visual->SetActive(ZVInput::ControllerVisualActive());
        visual->UpdateVisual(state);
    }
}

void ControllerVisualManager::ChangeControllerVisual(int index, ControllerVisualType visualType) {
    if (index < 0 || index >= 2) return;
    // Must come first: CreateControllerVisual overwrites the slot without destroying the model
    // already in it.
    DestroyVisual(index);
    CreateControllerVisual(index, visualType);
}

void ControllerVisualManager::CreateControllerVisual(int index, ControllerVisualType visualType) {
    engine::Ref<engine::SceneObject> object = ControllerVisualFactory::CreateControllerVisualObject(visualType);
    if (!object) return;
    engine::Ref<IControllerVisual> visual = object->GetComponent<IControllerVisual>();
    if (!visual) {
        ZVDebugger::Error("[ControllerVisualManager] " + object->name() +
                          " does not have the IControllerVisual interface.");
        // No slot refers to this object yet, so it would otherwise stay in the scene with nothing
        // here to remove it.
        engine::Object::Destroy(object);
        return;
    }
    m_ControllerVisuals[index] = visual;
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    const engine::Ref<engine::Transform> anchor =
        anchors ? anchors->GetAnchor(index == 0 ? ControllerAnchorEnum::RightModelAnchor : ControllerAnchorEnum::LeftModelAnchor)
                : engine::Ref<engine::Transform>();
    engine::Ref<engine::Transform> transform = object->transform();
    // The local pose is reset after parenting so that the model sits exactly on the anchor,
    // whatever pose its template had. Without an anchor the model has no parent.
    transform->SetParent(anchor, false);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
}

void ControllerVisualManager::DestroyVisual(int index) {
    // An empty slot is allowed, so callers need not check first.
    if (engine::Ref<IControllerVisual> visual = m_ControllerVisuals[index]) visual->DestroySelf();
    m_ControllerVisuals[index] = {};
}

}  // namespace dirudu
