/*
 * Collects the grabbables that the trigger colliders touch and takes, moves and releases them as
 * the button changes. The trigger callbacks keep a contact count per ready object. UpdateGrabbles,
 * run from FixedUpdate or from the controller event depending on updatePoseByRigidbody, compares
 * the button with its previous value: a press passes ready objects to GrabTarget, a release lets
 * go of everything, and in between the held objects follow. Each follows at the offset GrabTarget
 * stored in the grabber's own space.
 */
#include "sdk/input/grab/ZVGrabber.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/grab/ZVGrabbableObject.h"

namespace dirudu {

void ZVGrabber::Awake() {
    if (engine::Ref<engine::Rigidbody> body = GetComponent<engine::Rigidbody>()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
    m_ChildrenColliders = GetComponentsInChildren<engine::Collider>(true);
}

void ZVGrabber::OnEnable() {
    // OnDisable removes this with a handler built the same way, so both must name the same object
    // and method.
    ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &ZVGrabber::OnControllerPoseUpdated);
}

void ZVGrabber::OnDisable() {
    ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &ZVGrabber::OnControllerPoseUpdated);
    ReleaseAllGrabbedObject();
}

void ZVGrabber::FixedUpdate() {
    if (updatePoseByRigidbody) UpdateGrabbles();
}

void ZVGrabber::OnControllerPoseUpdated() {
    if (!updatePoseByRigidbody) UpdateGrabbles();
}

void ZVGrabber::SetGrabJudgeCondition(std::function<bool()> judgeGrabbingFunc) {
    m_FunToJudgeIsGrabbing = std::move(judgeGrabbingFunc);
}

void ZVGrabber::SetOwnCollidersEnabled(bool enabled) {
    for (const engine::Ref<engine::Collider>& collider : m_ChildrenColliders)
        if (collider) collider->SetEnabled(enabled);
}

void ZVGrabber::ReleaseAllGrabbedObject() {
    // The list is emptied first: a release handler may grab again.
    std::vector<engine::Ref<ZVGrabbableObject>> held = std::move(m_GrabbingList);
    m_GrabbingList.clear();
    // The offsets have to go with the list: GrabTarget keeps an offset it finds, so a leftover one
    // would put the object where an earlier grab had it.
    m_GrabStartOffsetDict.clear();
    for (const engine::Ref<ZVGrabbableObject>& object : held)
        if (object) object->GrabEnd();
    SetOwnCollidersEnabled(true);
}

void ZVGrabber::UpdateGrabbles() {
    const bool press = m_FunToJudgeIsGrabbing ? m_FunToJudgeIsGrabbing() : ZVInput::GetButton(handEnum, grabButton);
    // Only changes count. Up then down gives started, down then down gives neither and the objects
    // move, down then up gives released.
    const bool started = press && !m_PreviousGrabPress;
    const bool released = !press && m_PreviousGrabPress;
    m_PreviousGrabPress = press;

    // Done before the emptiness test below; a list of null entries would otherwise pass as ready
    // and switch the grabber's own colliders off for nothing.
    std::erase_if(m_GrabReadyDict, [](const auto& entry) { return !entry.first; });
    if (started && m_GrabbingList.empty() && !m_GrabReadyDict.empty()) {
        if (grabMultiEnabled) {
            // GrabTarget erases from m_GrabReadyDict, which would invalidate the iteration, so the
            // loop runs over a copy.
            std::vector<engine::Ref<ZVGrabbableObject>> ready;
            for (const auto& entry : m_GrabReadyDict) ready.push_back(entry.first);
            for (const engine::Ref<ZVGrabbableObject>& object : ready) GrabTarget(object);
            // Also drops the objects GrabTarget refused because a grabber already holds them.
            m_GrabReadyDict.clear();
        } else if (engine::Ref<ZVGrabbableObject> nearest = GetNearestGrabbleObject()) {
            GrabTarget(nearest);
        }
        // Runs even when GrabTarget refused the object. The colliders still come back on, because
        // the release calls ReleaseAllGrabbedObject whether or not anything is held.
        SetOwnCollidersEnabled(false);
    }
    if (released) {
        // Objects taken in this run are not moved until the next one, since a fresh press skips
        // the branch below.
        ReleaseAllGrabbedObject();
    } else if (!started && IsGrabbingObjects()) {
        MoveGrabbingObjects();
    }
}

engine::Ref<ZVGrabbableObject> ZVGrabber::GetNearestGrabbleObject() {
    const engine::Vector3 position = transform()->position();
    engine::Ref<ZVGrabbableObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& entry : m_GrabReadyDict) {
        if (!entry.first) continue;
        for (const engine::Ref<engine::Collider>& collider : entry.first->AttachedColliders()) {
            if (!collider) continue;
            // Squared distances are enough for comparing. On a tie the strict test keeps the
            // object that became ready first: with 0.04, 0.01 and 0.01 the second one wins.
            const float distance = collider->bounds().SqrDistance(position);
            if (distance < best) {
                best = distance;
                nearest = entry.first;
            }
        }
    }
    return nearest;
}

void ZVGrabber::GrabTarget(const engine::Ref<ZVGrabbableObject>& target) {
    if (!target || !target->CanGrab()) return;
    if (std::find(m_GrabbingList.begin(), m_GrabbingList.end(), target) == m_GrabbingList.end())
        m_GrabbingList.push_back(target);
    const auto hasOffset = std::find_if(m_GrabStartOffsetDict.begin(), m_GrabStartOffsetDict.end(),
                                        [&](const auto& entry) { return entry.first == target; });
    if (hasOffset == m_GrabStartOffsetDict.end()) {
        const engine::Ref<engine::Transform> self = transform();
        const engine::Ref<engine::Transform> other = target->transform();
        // The target's pose as seen from the grabber, which MoveGrabbingObjects turns back into a
        // world pose. With the grabber turned 90 degrees and the target 120 about the same axis,
        // 30 is stored; once the grabber turns to 10, the target goes to 40.
        m_GrabStartOffsetDict.emplace_back(
            target, engine::Pose(self->InverseTransformPoint(other->position()),
                                 engine::Quaternion::Inverse(self->rotation()) * other->rotation()));
    }
    // The target must not be a reference into m_GrabReadyDict, because the erase shifts or
    // destroys elements there and it is still needed below. UpdateGrabbles passes references to
    // its own copies.
    if (auto ready = FindReady(target.Get()); ready != m_GrabReadyDict.end()) m_GrabReadyDict.erase(ready);
    // Comes last because it raises OnGrabBegan, whose handlers should find the lists up to date.
    target->GrabBegin(engine::Ref<ZVGrabber>(this));
}

void ZVGrabber::MoveGrabbingObjects() {
    const engine::Ref<engine::Transform> self = transform();
    for (const engine::Ref<ZVGrabbableObject>& object : m_GrabbingList) {
        if (!object) continue;
        // An object without a stored offset is put at the grabber's own pose.
        engine::Vector3 position = self->position();
        engine::Quaternion rotation = self->rotation();
        const auto offset = std::find_if(m_GrabStartOffsetDict.begin(), m_GrabStartOffsetDict.end(),
                                         [&](const auto& entry) { return entry.first == object; });
        if (offset != m_GrabStartOffsetDict.end()) {
            position = self->TransformPoint(offset->second.position);
            rotation = self->rotation() * offset->second.rotation;
        }
        if (updatePoseByRigidbody) object->MoveRigidbody(position, rotation);
        else object->MoveTransform(position, rotation);
    }
}

engine::Ref<ZVGrabbableObject> ZVGrabber::GrabbableOf(const engine::Ref<engine::Collider>& collider) {
    if (!collider) return {};
    if (engine::Ref<ZVGrabbableObject> own = collider->GetComponent<ZVGrabbableObject>()) return own;
    return collider->GetComponentInParent<ZVGrabbableObject>();
}

std::vector<std::pair<engine::Ref<ZVGrabbableObject>, int>>::iterator ZVGrabber::FindReady(
    const ZVGrabbableObject* object) {
    return std::find_if(m_GrabReadyDict.begin(), m_GrabReadyDict.end(),
                        [&](const auto& entry) { return entry.first.Get() == object; });
}

void ZVGrabber::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    const engine::Ref<ZVGrabbableObject> grabbable = GrabbableOf(other);
    if (!grabbable) return;
    // Enters and exits are counted per object, not per collider: two enters give 2, the first exit
    // leaves 1 and the object ready, and the second removes it.
    if (auto ready = FindReady(grabbable.Get()); ready != m_GrabReadyDict.end()) ++ready->second;
    else m_GrabReadyDict.emplace_back(grabbable, 1);
}

void ZVGrabber::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
    const engine::Ref<ZVGrabbableObject> grabbable = GrabbableOf(other);
    if (!grabbable) return;
    auto ready = FindReady(grabbable.Get());
    // An exit can come for an object that is no longer listed, since GrabTarget takes it out while
    // the colliders still touch.
    if (ready == m_GrabReadyDict.end()) return;
    if (ready->second < 2) m_GrabReadyDict.erase(ready);
    else --ready->second;
}

}  // namespace dirudu
