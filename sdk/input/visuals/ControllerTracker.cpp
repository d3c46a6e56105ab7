/*
 * Moves a hand's tracker with its controller and switches the hand's laser and model on and off.
 * State updates drive TrackPose, which multiplies the reported pose by m_CachedWorldMatrix;
 * OnRecentering rebuilds that matrix from the head's heading and the world pitch. Until the first
 * recentre the matrix is the identity, so the reported pose passes through unchanged.
 */
#include "sdk/input/visuals/ControllerTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

// Saved before TrackPose first overwrites the transform; it later serves as the offset from the
// camera centre, not from the parent.
void ControllerTracker::Awake() { m_DefaultLocalOffset = transform()->localPosition(); }

void ControllerTracker::OnEnable() {
    ZVInput::OnControllerRecentering += ZVEvent<>::Handler(this, &ControllerTracker::OnRecentering);
    ZVInput::OnControllerStatesUpdated += ZVEvent<>::Handler(this, &ControllerTracker::OnControllerStatesUpdated);
    ZVHMDPoseTracker::OnWorldPoseReset += ZVEvent<>::Handler(this, &ControllerTracker::OnWorldPoseReset);
}

void ControllerTracker::OnDisable() {
    ZVInput::OnControllerRecentering -= ZVEvent<>::Handler(this, &ControllerTracker::OnRecentering);
    ZVInput::OnControllerStatesUpdated -= ZVEvent<>::Handler(this, &ControllerTracker::OnControllerStatesUpdated);
    ZVHMDPoseTracker::OnWorldPoseReset -= ZVEvent<>::Handler(this, &ControllerTracker::OnWorldPoseReset);
}

// Asked once, so a later change of features is not noticed. Until this runs, m_Is6dof is false and
// the controller is placed by its head offset.
void ControllerTracker::Start() {
    m_Is6dof = ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION) &&
               ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION);
}

void ControllerTracker::OnControllerStatesUpdated() {
    engine::Ref<engine::Transform> center = ZVInput::CameraCenter();
    // Without a camera centre the whole update is skipped, and the flag, the laser and the model
    // keep their last state.
    if (!center) return;
    m_IsEnabled = ZVInput::CheckControllerAvailable(defaultHandEnum) && !ZVInput::Hands().IsRunning();
    // The laser needs more than the model does: in Gaze mode with a controller in use, the
    // raycaster goes off while the model stays visible.
    if (raycaster)
        raycaster->sceneObject()->SetActive(m_IsEnabled && ZVInput::RaycastersActive() &&
                                            ZVInput::RaycastMode() == RaycastModeEnum::Laser);
    if (modelAnchor) modelAnchor->sceneObject()->SetActive(m_IsEnabled);
    if (m_IsEnabled) TrackPose(center);
}

void ControllerTracker::TrackPose(const engine::Ref<engine::Transform>& center) {
    // The correction stands on the left, so it turns the reported position as well as the
    // rotation.
    const engine::Matrix4x4 m = m_CachedWorldMatrix * sdk::ConversionUtility::GetTMatrix(
                                                          ZVInput::GetPosition(defaultHandEnum), ZVInput::GetRotation(defaultHandEnum));
    const engine::Quaternion rotation = sdk::ConversionUtility::GetRotationFromTMatrix(m);
    // A controller without position stays at its place relative to the head.
    const engine::Vector3 position =
        m_Is6dof ? sdk::ConversionUtility::GetPositionFromTMatrix(m) : center->TransformPoint(m_DefaultLocalOffset);
    transform()->SetPositionAndRotation(position, rotation);
}

void ControllerTracker::OnRecentering() {
    engine::Ref<engine::Transform> center = ZVInput::CameraCenter();
    if (!center) return;
    // Flattening the forward vector drops the head's nod: a head at yaw 90 and pitch 30 gives
    // horRot.y = 90.
    const engine::Vector3 forward = engine::Vector3::ProjectOnPlane(center->forward(), engine::Vector3::up).Normalized();
    const engine::Vector3 horRot = engine::Quaternion::LookRotation(forward, engine::Vector3::up).EulerAngles();
    engine::Ref<ZVHMDPoseTracker> head = ZVSessionManager::Instance().HMDPoseTracker();
    const float vertRot = head ? head->GetCachedWorldPitch() : 0.0f;
    // The right factor applies first: the heading turn, then the pitch about the fixed x axis.
    // Swapping them would tilt about the turned axis.
    const engine::Quaternion correctRot = engine::Quaternion::Euler(vertRot, 0, 0) * engine::Quaternion::Euler(0, horRot.y, 0);
    // Without position tracking, TrackPose takes only the rotation from this matrix, so the zero
    // translation has no effect.
    m_CachedWorldMatrix =
        sdk::ConversionUtility::GetTMatrix(m_Is6dof ? transform()->position() : engine::Vector3::zero, correctRot);
    const engine::Vector3 headForward = center->forward();
    const engine::Vector3 correctEuler = correctRot.EulerAngles();
    ZVDebugger::Info("[ControllerTracker] OnRecentering : forward={0}, horRot={1}, vertRot={2:F4}, correctRot={3}",
                     {Vector3Text{headForward}, Vector3Text{horRot}, vertRot, Vector3Text{correctEuler}});
}

// Only requests the recentre; the matrix changes when OnControllerRecentering is raised.
void ControllerTracker::OnWorldPoseReset() { ZVInput::RecenterController(); }

}  // namespace dirudu
