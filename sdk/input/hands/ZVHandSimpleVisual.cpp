/*
 * Shows a hand by placing template copies on its joints. Hand state events lead to
 * UpdateHandVisual, which makes missing copies, reactivates existing ones and moves them; a lost
 * or stopped hand only deactivates them. The joints map holds the copies between updates, so each
 * is made once.
 */
#include "sdk/input/hands/ZVHandSimpleVisual.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

namespace {
constexpr float kJointScale = 0.01f;
}

void ZVHandSimpleVisual::OnEnable() {
    HandsManager& hands = ZVInput::Hands();
    hands.OnHandStatesUpdated += ZVEvent<>::Handler(this, &ZVHandSimpleVisual::OnHandStatesUpdated);
    hands.OnHandTrackingStopped += ZVEvent<>::Handler(this, &ZVHandSimpleVisual::OnHandTrackingStopped);
}

void ZVHandSimpleVisual::OnDisable() {
    HandsManager& hands = ZVInput::Hands();
    hands.OnHandStatesUpdated -= ZVEvent<>::Handler(this, &ZVHandSimpleVisual::OnHandStatesUpdated);
    hands.OnHandTrackingStopped -= ZVEvent<>::Handler(this, &ZVHandSimpleVisual::OnHandTrackingStopped);
}

void ZVHandSimpleVisual::UpdateHandVisual() {
    const HandState* state = ZVInput::Hands().GetHandState(handEnum);
    if (!state || !state->isTracked) {
        OnHandTrackingLost();
        return;
    }
    for (const auto& [joint, pose] : state->jointsPoseDict) {
        // Indexing adds an empty entry for a joint not seen before. An entry that is already
        // filled is used as it is, without renaming, parenting or scaling.
        engine::Ref<engine::Transform>& copy = joints[joint];
        if (copy) {
            copy->sceneObject()->SetActive(true);
        } else {
            copy = CreateJointObj(joint);
            if (!copy) {
                engine::Debug::LogError(std::string("Create joint failed, joint ID = ") + ToString(joint));
                // Removing the empty entry makes the next update try again. The reference copy
                // dangles after this, so the loop must move on at once.
                joints.erase(joint);
                continue;
            }
            copy->sceneObject()->SetName(std::string(ToString(joint)) + " Transform");
            copy->SetParent(transform(), false);
            copy->SetLocalScale(engine::Vector3(kJointScale, kJointScale, kJointScale));
        }
        // The pose is in the world, so it does not depend on where this object stands.
        copy->SetPositionAndRotation(pose.position, pose.rotation);
    }
}

void ZVHandSimpleVisual::OnHandTrackingLost() {
    for (auto& [joint, copy] : joints)
        if (copy) copy->sceneObject()->SetActive(false);
}

engine::Ref<engine::Transform> ZVHandSimpleVisual::CreateJointObj(HandJointID /*joint*/) {
    // Without a template no joint can be made, and the caller logs an error for each joint at each
    // update.
    if (jointTemplate.empty()) return {};
    const engine::Ref<engine::SceneObject> copy = engine::Templates::Instantiate(jointTemplate);
    return copy ? copy->transform() : engine::Ref<engine::Transform>();
}

// Reaches only the colliders that exist now. Copies made later keep the template's setting, so
// call this again after new joints appear.
void ZVHandSimpleVisual::SetHandCollidersEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : sceneObject()->GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(enabled);
}

}  // namespace dirudu
