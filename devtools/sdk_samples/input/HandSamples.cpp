/*
 * Drives hand-tracking sample objects from the current hand state, which the per-frame code looks
 * up afresh through StateOf instead of keeping it. Grabbers, gesture labels, joint colliders and
 * joint followers take their poses from tracked joints, and hide, switch off or stay put when the
 * hand is lost. The button handlers change the global input settings in ZVInput or pass the
 * request on to the model switcher and the item collector. The collector must record the starting
 * poses before a reset can restore anything.
 */
#include "devtools/sdk_samples/input/HandSamples.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "sdk/core/hands/HandState.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/grab/ZVGrabber.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {
namespace {

// May yield null, so callers test the pointer before reading the state.
HandState* StateOf(HandEnum hand) { return ZVInput::Hands().GetHandState(hand); }

// Falls back from the tracked camera centre to the main camera, then to the world origin, so
// callers get a usable point even without a camera.
engine::Vector3 HeadPosition() {
    if (engine::Ref<engine::Transform> centre = ZVInput::CameraCenter()) return centre->position();
    if (engine::Ref<engine::Camera> main = engine::Camera::main()) return main->transform()->position();
    return engine::Vector3::zero;
}

}  // namespace

// ------------------------------------------------------------------ hand models

void HandModelsGroup::SetActive(bool isActive) const {
    if (rightHandModel) rightHandModel->SetActive(isActive);
    if (leftHandModel) leftHandModel->SetActive(isActive);
}

void HandModelsManager::Start() { OnRefresh(); }

void HandModelsManager::OnRefresh() {
    // Sets all groups, not just the current one, so the previous group goes dark. At index 1 of
    // three, groups 0 and 2 turn off and 1 turns on; a null group at the current index leaves no
    // models shown.
    for (std::size_t i = 0; i < modelsGroups.size(); ++i)
        if (modelsGroups[i]) modelsGroups[i]->SetActive(static_cast<int>(i) == m_CurrentIndex);
}

void HandModelsManager::ToggleHandModelsGroup() {
    // The empty check prevents a modulo by zero. With three groups the index runs 0, 1, 2, 0.
    if (!modelsGroups.empty()) m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(modelsGroups.size());
    OnRefresh();
}

// ------------------------------------------------------------------ grabbing items

void ItemsCollector::Update() {
    // The first update only initialises; the grabbers start following the hands on the next one.
    if (!m_Inited) {
        Init();
        return;
    }
    UpdateGrabber(HandEnum::RightHand, rightGrabber);
    UpdateGrabber(HandEnum::LeftHand, leftGrabber);
}

// Records the poses that ResetItems later restores. Running it again would make the items' current
// poses the new starting poses.
void ItemsCollector::Init() {
    m_ItemsPoseDict.clear();
    for (const engine::Ref<engine::SceneObject>& item : itemsArr)
        if (item) m_ItemsPoseDict.emplace_back(item, engine::Pose(item->transform()->position(), item->transform()->rotation()));
    m_GrabbingStateDict[HandEnum::RightHand] = false;
    m_GrabbingStateDict[HandEnum::LeftHand] = false;
    for (const auto& [hand, grabber] : {std::pair{HandEnum::RightHand, rightGrabber}, std::pair{HandEnum::LeftHand, leftGrabber}}) {
        if (!grabber) continue;
        // The hand is copied into the lambda, which outlives this loop; CheckIsGrabbing is static,
        // so the condition needs no pointer to this collector.
        grabber->SetGrabJudgeCondition([hand = hand] { return CheckIsGrabbing(hand); });
        grabber->sceneObject()->SetActive(false);
    }
    m_Inited = true;
}

void ItemsCollector::UpdateGrabber(HandEnum handEnum, const engine::Ref<ZVGrabber>& grabber) {
    if (!grabber) return;
    bool& grabbing = m_GrabbingStateDict[handEnum];
    // Copied before the grabber is moved or switched off below, so IsGrabbing reports the state
    // this update found. The reference writes straight into the map.
    if (grabbing != grabber->IsGrabbingObjects()) grabbing = grabber->IsGrabbingObjects();
    const HandState* state = StateOf(handEnum);
    if (state && state->isTracked) {
        grabber->sceneObject()->SetActive(true);
        const engine::Pose joint = state->GetJointPose(HandJointID::IndexProximal);
        grabber->transform()->SetPositionAndRotation(joint.position, joint.rotation);
    } else {
        grabber->sceneObject()->SetActive(false);
    }
}

bool ItemsCollector::CheckIsGrabbing(HandEnum handEnum) {
    const HandState* state = StateOf(handEnum);
    // Requiring tracking keeps a pinch flag left on an unseen hand from counting as a grab.
    return state && state->isTracked && state->isPinching;
}

bool ItemsCollector::IsGrabbing(HandEnum handEnum) const {
    // Uses find because indexing would insert an entry; before Init the map is empty and the
    // answer is false.
    auto found = m_GrabbingStateDict.find(handEnum);
    return found != m_GrabbingStateDict.end() && found->second;
}

void ItemsCollector::ResetItems() {
    for (const auto& [item, pose] : m_ItemsPoseDict) {
        if (!item) continue;
        item->transform()->SetPositionAndRotation(pose.position, pose.rotation);
        if (engine::Ref<engine::Rigidbody> body = item->GetComponent<engine::Rigidbody>()) {
            // Moving the transform alone would leave the body its old speed, and it would drift
            // off from the restored pose.
            body->SetVelocity(engine::Vector3::zero);
            body->SetAngularVelocity(engine::Vector3::zero);
            body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
            // The body ends up unconstrained, whatever constraints it had before the reset.
            body->SetConstraints(engine::RigidbodyConstraints::None);
        }
    }
}

// ------------------------------------------------------------------ the sample's buttons

void HandTrackingExample::StartHandTracking() {
    engine::Debug::Log("HandTrackingExample: StartHandTracking");
    ZVInput::SetInputSource(InputSourceEnum::Hands);
}

void HandTrackingExample::StopHandTracking() {
    engine::Debug::Log("HandTrackingExample: StopHandTracking");
    ZVInput::SetInputSource(InputSourceEnum::Controller);
}

void HandTrackingExample::ToggleRaycastMode() {
    engine::Debug::Log("HandTrackingExample: ToggleRaycastMode");
    // Any mode other than Gaze switches to Gaze; Laser is reached only from Gaze.
    ZVInput::SetRaycastMode(ZVInput::RaycastMode() == RaycastModeEnum::Gaze ? RaycastModeEnum::Laser : RaycastModeEnum::Gaze);
}

void HandTrackingExample::HideRayFor5Seconds() {
    engine::Debug::Log("HandTrackingExample: HideRayFor5Seconds");
    // Drops a pending ShowRay so the wait restarts. Pressed at 0 s and again at 3 s, the ray
    // returns at 8 s; without this the first call would show it at 5 s.
    CancelInvoke("ShowRay");
    ZVInput::SetRaycastersActive(false);
    Invoke("ShowRay", [this] { ShowRay(); }, kHideRaySeconds);
}

void HandTrackingExample::SwitchHandVisual() {
    engine::Debug::Log("HandTrackingExample: SwitchHandVisual");
    if (handModelsManager) handModelsManager->ToggleHandModelsGroup();
}

void HandTrackingExample::ResetItems() {
    engine::Debug::LogWarning("HandTrackingExample: ResetItems");
    if (itemsCollector) itemsCollector->ResetItems();
}

void HandTrackingExample::ShowRay() { ZVInput::SetRaycastersActive(true); }

// ------------------------------------------------------------------ gesture tip

void GestureSimpleTip::Update() { UpdateGestureTip(); }

void GestureSimpleTip::UpdateGestureTip() {
    const HandState* state = StateOf(handEnum);
    if (!state) return;
    const char* name = nullptr;
    switch (state->currentGesture) {
        case HandGesture::OpenHand: name = "Open Hand"; break;
        case HandGesture::Point: name = "Point"; break;
        case HandGesture::Grab: name = "Grab"; break;
        case HandGesture::Victory: name = "Victory"; break;
        default: break;
    }
    // An unlisted gesture leaves the name null and the text empty, which also hides the anchor
    // below.
    const std::string text = name ? std::string(GetHandEnumLabel()) + name : std::string();
    if (gestureTxt) gestureTxt->SetText(text);
    if (!tipAnchor) return;
    if (!state->isTracked) {
        tipAnchor->sceneObject()->SetActive(false);
        return;
    }
    // Without a palm pose the anchor keeps its last place and visibility.
    if (auto palm = state->jointsPoseDict.find(HandJointID::Palm); palm != state->jointsPoseDict.end()) {
        UpdateAnchorTransform(palm->second.position);
        tipAnchor->sceneObject()->SetActive(!text.empty());
    }
}

const char* GestureSimpleTip::GetHandEnumLabel() const { return handEnum == HandEnum::RightHand ? "R:" : "L:"; }

void GestureSimpleTip::UpdateAnchorTransform(const engine::Vector3& jointPos) {
    const engine::Vector3 view = jointPos - HeadPosition();
    // Horizontal and square to the line of sight. With y up and the palm straight ahead along +z,
    // this is (-1, 0, 0), so the label sits 0.015 towards +x and 0.08 above the palm.
    const engine::Vector3 aside = engine::Vector3::Cross(engine::Vector3::down, view).Normalized();
    tipAnchor->SetPosition(jointPos + engine::Vector3::up * 0.08f - aside * 0.015f);
    const engine::Vector3 flat = engine::Vector3::ProjectOnPlane(view, engine::Vector3::up);
    // With the palm directly above or below the head, no horizontal direction remains to face, so
    // the last rotation stays.
    if (flat.SqrMagnitude() > 1e-8f) tipAnchor->SetRotation(engine::Quaternion::LookRotation(flat, engine::Vector3::up));
}

// ------------------------------------------------------------------ joint collider and follower

void HandJointColliderEntity::Start() {
    m_JointCollider = GetComponent<engine::Collider>();
    m_MeshRenderer = GetComponent<engine::MeshRenderer>();
    // Comes after the lookups because it acts through the components found there.
    SetActive(false);
}

bool HandJointColliderEntity::ShouldActive() const {
    const HandState* state = StateOf(handEnum);
    return ZVInput::Hands().IsRunning() && state && state->isTracked &&
           (activeByHandGesture == HandGesture::None || activeByHandGesture == state->currentGesture);
}

void HandJointColliderEntity::Update() {
    const bool active = ShouldActive();
    SetActive(active);
    if (active) UpdateJointPose();
}

// Update stops while disabled, so the flag would otherwise keep its last value.
void HandJointColliderEntity::OnDisable() { m_IsColliderActive = false; }

void HandJointColliderEntity::UpdateJointPose() {
    const HandState* state = StateOf(handEnum);
    if (!state) return;
    const engine::Pose joint = state->GetJointPose(handJoint);
    transform()->SetPositionAndRotation(joint.position, joint.rotation);
}

// Switches the components, not the scene object, so Update keeps running and can turn them on
// again.
void HandJointColliderEntity::SetActive(bool active) {
    if (m_JointCollider) m_JointCollider->SetEnabled(active);
    if (m_MeshRenderer) m_MeshRenderer->SetEnabled(active);
    m_IsColliderActive = active;
}

void HandJointFollowTarget::Update() {
    if (ZVInput::Hands().IsRunning()) UpdateJointPose();
}

void HandJointFollowTarget::UpdateJointPose() {
    const HandState* state = StateOf(handEnum);
    if (!state || !state->isTracked) return;
    const engine::Pose joint = state->GetJointPose(handJoint);
    if (alwaysWorldUp) {
        // A joint pitched 30 and turned 90 degrees gives Euler(0, 90, 0). The offset runs along
        // world up, so tilting the hand does not swing the follower sideways.
        transform()->SetPositionAndRotation(joint.position + engine::Vector3::up * worldUpOffset,
                                            engine::Quaternion::Euler(0.0f, joint.rotation.EulerAngles().y, 0.0f));
    } else {
        transform()->SetPositionAndRotation(joint.position, joint.rotation);
    }
}

}  // namespace dirudu
