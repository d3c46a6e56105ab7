/*
 * Computes the joints of the beam and passes them to the shader in a property block. At each end
 * of frame OnEndOfFrame sets controlEndPoint from the carried object, the hit or the default
 * distance, and UpdateVisual then eases targetPosition towards its goal and blends two straight
 * lines into a curve. SelectedObject, set from outside, switches both methods between carrying and
 * pointing. Start has to make the block before anything reaches the renderer.
 */
#include "sdk/input/laser/FlexLaserVisual.h"

#include <algorithm>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/EndOfFrameStep.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

FlexLaserVisual::FlexLaserVisual() = default;
// Defined here, where MaterialPropertyBlock is a complete type, as the unique_ptr member needs for
// its deletion.
FlexLaserVisual::~FlexLaserVisual() = default;

void FlexLaserVisual::Awake() {
    if (m_Raycaster)
        defaultDistance = engine::Mathf::Clamp(defaultDistance, m_Raycaster->NearDistance(), m_Raycaster->FarDistance());
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void FlexLaserVisual::Start() {
    shaderWorldPositions.fill(engine::Vector4());
    flexMaterialProperties = std::make_unique<engine::MaterialPropertyBlock>();
    alphaID = engine::Shader::PropertyToID("_Alpha");
    lineJointID = engine::Shader::PropertyToID("_LineJoint");
    lineNormalAxisID = engine::Shader::PropertyToID("_LineNormalAxis");
}

void FlexLaserVisual::OnEnable() { StartCoroutine(RunAtEndOfFrame([this] { OnEndOfFrame(); })); }

PointerRay FlexLaserVisual::GetRayForDistance() const {
    if (!m_Raycaster) {
        engine::Debug::LogError("Cannot calculate ray when pointerTransform is null.");
        return PointerRay();
    }
    const engine::Ref<engine::Transform> pointer = m_Raycaster->transform();
    return PointerRay{engine::Ray(pointer->position(), pointer->forward()), 0.0f, defaultDistance};
}

engine::Vector3 FlexLaserVisual::GetPointAlongPointer(float distance) const {
    const PointerRay ray = GetRayForDistance();
    // GetRayForDistance sets distanceFromStart to 0, so the distance counts from the pointer
    // itself.
    return ray.ray.GetPoint(distance - ray.distanceFromStart);
}

void FlexLaserVisual::OnEndOfFrame() {
    if (!ZVInput::LaserVisualActive()) {
        if (meshRenderer) meshRenderer->SetEnabled(false);
        // UpdateVisual is not reached while the laser is hidden, so the easing time stands still
        // too.
        return;
    }
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (!m_Raycaster) return;
    const engine::Ref<engine::Transform> pointer = m_Raycaster->transform();
    if (SelectedObject) {
        // The end point lies straight ahead, as far off as the carried object; the object's
        // sideways offset from it is what bends the beam.
        controlEndPoint = GetPointAlongPointer(engine::Vector3::Distance(pointer->position(), SelectedObject->position()));
    } else {
        const engine::RaycastResult first = m_Raycaster->FirstRaycastResult();
        if (first.isValid()) {
            // A hit 2 units away gives the factor 0.91 and an end at 1.82; from 37.5 units on the
            // factor stays at 0.2.
            float d = engine::Vector3::Distance(pointer->position(), first.worldPosition);
            // Short of the hit, so the reticle is never covered; the factor bottoms out at 0.2.
            d *= std::max(0.2f, 0.95f - 0.02f * d);
            controlEndPoint = GetPointAlongPointer(d);
        } else {
            controlEndPoint = pointer->position() + pointer->forward() * defaultDistance;
        }
    }
    UpdateVisual();
}

void FlexLaserVisual::UpdateVisual() {
    const engine::Vector3 origin = transform()->position();
    timeSinceLastSelectionChange += engine::Time::deltaTime();
    engine::Vector3 goal;
    if (SelectedObject) {
        if (!hadSelection) {
            // Reset after this frame's time was added, so the target stays put in the frame of the
            // change and starts to move in the next.
            timeSinceLastSelectionChange = 0.0f;
            hadSelection = true;
        }
        goal = SelectedObject->position();
    } else {
        if (hadSelection) {
            timeSinceLastSelectionChange = 0.0f;
            hadSelection = false;
        }
        goal = controlEndPoint;
    }
    // After 0.25 seconds k is 0.5 and each frame closes half of the remaining gap; from 0.5
    // seconds on k is 1 and the target sits on its goal without lag.
    const float k = engine::Mathf::Clamp01(timeSinceLastSelectionChange * SELECTION_LERP_SPEED);
    targetPosition += (goal - targetPosition) * k;

    for (int i = 0; i < INFLUENCE_COUNT; ++i) {
        // Dividing by the count, not by the count less one, puts the last joint at 100/101, just
        // short of the end.
        const float t = engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(INFLUENCE_COUNT));
        controllerToInfluence = origin + (controlEndPoint - origin) * t;
        selectionToInfluence = origin + (targetPosition - origin) * t;
        // The weight t pulls the joint from the pointer's line to the target's line, so the beam
        // leaves along the pointer and ends near the target. Joint 50 is about halfway out but
        // only a quarter of the way across. When both end points agree, the beam is straight.
        const engine::Vector3 joint = controllerToInfluence + (selectionToInfluence - controllerToInfluence) * t;
        shaderWorldPositions[static_cast<std::size_t>(i)] = engine::Vector4(joint.x, joint.y, joint.z, 0.0f);
    }
    const engine::Vector4& middle = shaderWorldPositions[50];
    const engine::Vector3 mid(middle.x, middle.y, middle.z);
    // The two halves of the beam span the plane it bends in, and their cross product is that
    // plane's normal. A nearly straight beam gives almost zero, which has no usable direction, so
    // the object's up vector stands in.
    engine::Vector3 normal = engine::Vector3::Cross(mid - origin, targetPosition - mid);
    normal = normal.SqrMagnitude() > 0.01f ? normal.Normalized() : transform()->up();
    shaderNormal = engine::Vector4(normal.x, normal.y, normal.z, 0.0f);

    // The joints and the normal are already stored at this point, so their getters are current
    // even without a renderer.
    if (!flexMaterialProperties || !meshRenderer) return;
    flexMaterialProperties->SetFloat(alphaID, alphaValue);
    flexMaterialProperties->SetVectorArray(
        lineJointID, std::vector<engine::Vector4>(shaderWorldPositions.begin(), shaderWorldPositions.end()));
    flexMaterialProperties->SetVector(lineNormalAxisID, shaderNormal);
    meshRenderer->SetPropertyBlock(*flexMaterialProperties);
}

}  // namespace dirudu
