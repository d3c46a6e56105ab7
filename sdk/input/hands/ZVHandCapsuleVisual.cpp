/*
 * Builds a hand skeleton from primitives once and then moves the pieces to match the tracked
 * joints. Awake creates the cylinders and spheres as hidden children, and enabling subscribes to
 * the hands manager's events. Both events end in OnHandTracking, which reads the manager's current
 * state and either places and sizes the pieces or switches them off. Pieces are reused for the
 * component's whole life, so a hand that comes back needs no new objects.
 */
#include "sdk/input/hands/ZVHandCapsuleVisual.h"

#include <array>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/hands/HandsManager.h"

namespace dirudu {

namespace {

using J = HandJointID;

// Each pair is one cylinder's start and end joint. Index, middle and ring have no link to the
// wrist; the last four pairs join them to the thumb and pinky in a row across the proximal joints.
constexpr std::array<std::pair<J, J>, 22> kBones{{
    {J::Wrist, J::ThumbMetacarpal},          {J::Wrist, J::PinkyMetacarpal},
    {J::ThumbMetacarpal, J::ThumbProximal},  {J::PinkyMetacarpal, J::PinkyProximal},
    {J::ThumbProximal, J::ThumbDistal},      {J::ThumbDistal, J::ThumbTip},
    {J::IndexProximal, J::IndexMiddle},      {J::IndexMiddle, J::IndexDistal},
    {J::IndexDistal, J::IndexTip},           {J::MiddleProximal, J::MiddleMiddle},
    {J::MiddleMiddle, J::MiddleDistal},      {J::MiddleDistal, J::MiddleTip},
    {J::RingProximal, J::RingMiddle},        {J::RingMiddle, J::RingDistal},
    {J::RingDistal, J::RingTip},             {J::PinkyProximal, J::PinkyMiddle},
    {J::PinkyMiddle, J::PinkyDistal},        {J::PinkyDistal, J::PinkyTip},
    {J::ThumbProximal, J::IndexProximal},    {J::IndexProximal, J::MiddleProximal},
    {J::MiddleProximal, J::RingProximal},    {J::RingProximal, J::PinkyProximal},
}};

// A primitive under the visual's object: no collider, the material when one is set, unseen
// (scale zero) until it is first drawn.
template <class Visual>
void MakePiece(Visual& visual, engine::PrimitiveType type, const engine::Ref<engine::Material>& material,
               const engine::Ref<engine::Transform>& parent) {
    visual.m_VisualGO = engine::Primitives::CreatePrimitive(type);
    visual.m_VisualGO->transform()->SetParent(parent, false);
    // The collider is switched off so that the drawn hand takes no part in physics or ray hits.
    visual.m_Collider = visual.m_VisualGO->template GetComponent<engine::Collider>();
    if (visual.m_Collider) visual.m_Collider->SetEnabled(false);
    visual.m_Renderer = visual.m_VisualGO->template GetComponent<engine::MeshRenderer>();
    if (material && visual.m_Renderer) visual.m_Renderer->SetSharedMaterial(material);
    visual.m_VisualGO->transform()->SetLocalScale(engine::Vector3::zero);
}

}  // namespace

// Materials are applied only here, so a later change of capsuleMat or jointMat does not reach the
// pieces. The radii are read again at each update and can change at any time.
void ZVHandCapsuleVisual::Awake() {
    for (const auto& [start, end] : kBones) {
        CapsuleVisual bone;
        bone.capsuleVisualInfo.startHandJointID = start;
        bone.capsuleVisualInfo.endHandJointID = end;
        bone.capsuleVisualInfo.capsuleRadius = capsuleRadius;
        bone.capsuleVisualInfo.capsuleMat = capsuleMat;
        MakePiece(bone, engine::PrimitiveType::Cylinder, capsuleMat, transform());
        m_CapsuleVisuals.push_back(std::move(bone));
    }
    // The loop needs the joint ids to run without gaps from Wrist up to Max, which is itself not a
    // joint.
    for (int id = static_cast<int>(J::Wrist); id < static_cast<int>(J::Max); ++id) {
        JointVisual joint;
        joint.jointVisualInfo.handJointID = static_cast<J>(id);
        joint.jointVisualInfo.jointRadius = jointRadius;
        joint.jointVisualInfo.jointMat = jointMat;
        MakePiece(joint, engine::PrimitiveType::Sphere, jointMat, transform());
        m_JointVisuals.push_back(std::move(joint));
    }
}

void ZVHandCapsuleVisual::OnEnable() {
    HandsManager& hands = ZVInput::Hands();
    // Each handler added here is removed in OnDisable. A new subscription needs the same pair, or
    // the manager could call a component that is disabled or gone.
    hands.OnHandStatesUpdated += ZVEvent<>::Handler(this, &ZVHandCapsuleVisual::OnHandTracking);
    hands.OnHandTrackingStopped += ZVEvent<>::Handler(this, &ZVHandCapsuleVisual::OnHandTrackingStopped);
}

void ZVHandCapsuleVisual::OnDisable() {
    HandsManager& hands = ZVInput::Hands();
    hands.OnHandStatesUpdated -= ZVEvent<>::Handler(this, &ZVHandCapsuleVisual::OnHandTracking);
    hands.OnHandTrackingStopped -= ZVEvent<>::Handler(this, &ZVHandCapsuleVisual::OnHandTrackingStopped);
}

// Takes nothing from the event and asks the manager for the state instead, so the same code serves
// new states, a stop and a loss. A missing state counts as not tracked.
void ZVHandCapsuleVisual::OnHandTracking() {
    const HandState* state = ZVInput::Hands().GetHandState(handEnum);
    const bool tracked = state && state->isTracked;
    for (CapsuleVisual& bone : m_CapsuleVisuals) {
        CapsuleVisualInfo& info = bone.capsuleVisualInfo;
        info.shouldRender = tracked;
        info.capsuleRadius = capsuleRadius;
        if (!bone.m_VisualGO) continue;
        // This test must come before the joint reads below, since the state may be null when the
        // hand is not tracked.
        if (!info.shouldRender) {
            bone.m_VisualGO->SetActive(false);
            continue;
        }
        // A missing joint reads as the identity pose, at the world's origin.
        info.startPos = state->GetJointPose(info.startHandJointID).position;
        info.endPos = state->GetJointPose(info.endHandJointID).position;
        // Points from the end joint to the start joint. Either direction would do, because the
        // cylinder looks the same upside down.
        const engine::Vector3 span = info.startPos - info.endPos;
        const float radius = info.capsuleRadius;
        bone.m_VisualGO->SetActive(true);
        const engine::Ref<engine::Transform> piece = bone.m_VisualGO->transform();
        // The piece is centred on the midpoint, so half of its length reaches each joint.
        piece->SetPosition((info.startPos + info.endPos) * 0.5f);
        piece->SetUp(span);
        // The cylinder is 2 tall and 1 across.
        bone.m_CapsuleScale = engine::Vector3(2 * radius, span.Magnitude() / 2, 2 * radius);
        // With radius 0.003 and joints 0.04 apart the scale is (0.006, 0.02, 0.006), a cylinder
        // 0.04 long and 0.006 across. The scale is local while the positions are in the world, so
        // these sizes hold only while the parents are unscaled.
        piece->SetLocalScale(bone.m_CapsuleScale);
    }
    for (JointVisual& joint : m_JointVisuals) {
        JointVisualInfo& info = joint.jointVisualInfo;
        info.shouldRender = tracked;
        info.jointRadius = jointRadius;
        if (!joint.m_VisualGO) continue;
        if (!info.shouldRender) {
            joint.m_VisualGO->SetActive(false);
            continue;
        }
        info.jointPos = state->GetJointPose(info.handJointID).position;
        joint.m_VisualGO->SetActive(true);
        joint.m_VisualGO->transform()->SetPosition(info.jointPos);
        // The sphere is 1 across.
        joint.m_JointScale = engine::Vector3(2 * info.jointRadius, 2 * info.jointRadius, 2 * info.jointRadius);
        // The default radius 0.005 gives a scale of 0.01 on each axis, the sphere's diameter.
        joint.m_VisualGO->transform()->SetLocalScale(joint.m_JointScale);
    }
}

}  // namespace dirudu
