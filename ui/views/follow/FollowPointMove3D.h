#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

class ARInteractiveItem;

// While the laser rests on the item, the picture drifts a little toward the hit point (at most
// SlightlyMoveMasDistance), re-aimed every frame; it glides back to its origin when the laser leaves.
class FollowPointMove3D : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<ARInteractiveItem> m_ArInter;
    float SlightlyMoveMasDistance = 0.02f;
    float SlightlyMoveMasSensitivity = 0.15f;

    void OnHover();
    void OnOut();
    void ResetPictureLocalPose();
    void UpdatePictureLocalPositionAccordingToHit();
    bool isHover() const { return m_IsHover; }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_IsHover = false;
};

}  // namespace dirudu
