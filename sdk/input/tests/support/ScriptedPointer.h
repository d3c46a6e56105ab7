#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu::testing {

// A laser raycaster whose hit is what the test says, whatever lies on its ray. It stays out of
// the input module, so no pointer events follow from its hit.
class ScriptedRaycaster : public ZVPointerRaycaster {
public:
    engine::RaycastResult result;
    void OnEnable() override {}
    void OnDisable() override {}
    void Raycast() override {
        m_SortedRaycastResults.clear();
        if (result.isValid()) m_SortedRaycastResults.push_back(result);
    }
    using ZVPointerRaycaster::Raycast;
};

// The pointer of the domain hand as the layers above the input see it (the event centre's
// current raycaster and hit), scripted by the test, on an input component that never starts
// the controller. Build it inside a running host; it forgets the pointer when it goes.
class ScriptedPointer {
public:
    ScriptedPointer() {
        ZVInput::Reset();
        ZVEventCenter::Reset();
        ZVInputModule::Reset();
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        engine::Ref<ControllerAnchorsHelper> anchors = rig->AddComponent<ControllerAnchorsHelper>();
        engine::Ref<engine::SceneObject> laser = engine::SceneObject::Create("RightLaser", rig->transform());
        anchors->m_RightLaserAnchor = laser->transform();
        m_Raycaster = engine::SceneObject::Create("Pointer", laser->transform())->AddComponent<ScriptedRaycaster>();
        engine::Ref<engine::SceneObject> holder = engine::SceneObject::Create("ZVInput");
        holder->SetActive(false);
        engine::Ref<ZVInput> input = holder->AddComponent<ZVInput>();
        input->m_AnchorHelper = anchors;
        holder->SetActive(true);
        // Registered on waking; disabled, it never starts a controller provider.
        input->SetEnabled(false);
    }
    ~ScriptedPointer() {
        ZVEventCenter::Reset();
        ZVInputModule::Reset();
        ZVInput::Reset();
    }
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;

    // The pointer hits target at a world position from now on.
    void Hit(const engine::Ref<engine::SceneObject>& target, const engine::Vector3& world) {
        engine::RaycastResult hit;
        hit.gameObject = target;
        hit.module = m_Raycaster;
        hit.worldPosition = world;
        m_Raycaster->result = hit;
        m_Raycaster->Raycast();
    }
    // The pointer hits nothing from now on.
    void Miss() {
        m_Raycaster->result = engine::RaycastResult();
        m_Raycaster->Raycast();
    }

private:
    engine::Ref<ScriptedRaycaster> m_Raycaster;
};

}  // namespace dirudu::testing
