#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// A two-layer parallax while the laser rests on the item: the mask drifts toward the hit point and
// the hanging point the opposite way, MulRatio times as far; both glide back when the laser leaves.
class ReverseFollowMoveHandle : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_HangingPointTran;
    engine::Ref<engine::Transform> m_MaskTrans;
    engine::Ref<ARInteractiveItem> m_ArInter;
    float HoveringDistanceRatio = 0.2f;
    float MulRatio = 1.8f;

    void OnHover();
    void OnOut();
    void ResetLocalPose();
    void UpdateLoacalPositionAccordingToHit();

protected:
    void Start() override;
    void Update() override;

private:
    // The running pair is stopped before the next starts, so that tweens never pile up.
    void KillRunning();

    engine::Vector3 m_HangingPointOriginPos;
    engine::Vector3 m_MaskOriginPos;
    bool m_IsHover = false;
    tween::Tween m_MaskTween;
    tween::Tween m_HangingPointTween;
};

}  // namespace dirudu
