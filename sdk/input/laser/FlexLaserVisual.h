#pragma once

#include <array>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "sdk/input/laser/PointerRay.h"

namespace dirudu {

class ZVPointerRaycaster;

// The home space's laser: a curve of 101 joints drawn by the "Zelvo/FlexLaser" shader. It runs
// straight to a point short of the hit (or ahead at its default distance) and bends towards an
// object the laser carries, easing to a newly carried or released object within half a second.
class FlexLaserVisual : public engine::Behaviour {
public:
    static constexpr int INFLUENCE_COUNT = 101;
    static constexpr float SELECTION_LERP_SPEED = 2.0f;

    // Scene settings.
    engine::Ref<ZVPointerRaycaster> m_Raycaster;
    float defaultDistance = 1.2f;
    float alphaValue = 1.0f;
    // The carried object; the movable object sets it while it is carried.
    engine::Ref<engine::Transform> SelectedObject;

    FlexLaserVisual();
    ~FlexLaserVisual() override;

    // The point at distance along the pointer's ray.
    engine::Vector3 GetPointAlongPointer(float distance) const;
    PointerRay GetRayForDistance() const;
    void SetReticlePoint(const engine::Vector3& worldPosition) { controlEndPoint = worldPosition; }

    const std::array<engine::Vector4, INFLUENCE_COUNT>& Joints() const { return shaderWorldPositions; }
    const engine::Vector4& ShaderNormal() const { return shaderNormal; }
    const engine::Vector3& ControlEndPoint() const { return controlEndPoint; }
    const engine::Vector3& TargetPosition() const { return targetPosition; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnEndOfFrame();

private:
    void UpdateVisual();

    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::unique_ptr<engine::MaterialPropertyBlock> flexMaterialProperties;
    bool hadSelection = false;
    float timeSinceLastSelectionChange = 0.0f;
    int alphaID = 0, lineJointID = 0, lineNormalAxisID = 0;
    engine::Vector3 controlEndPoint, controllerToInfluence, selectionToInfluence, targetPosition;
    engine::Vector4 shaderNormal;
    std::array<engine::Vector4, INFLUENCE_COUNT> shaderWorldPositions{};
};

}  // namespace dirudu
