/*
 * Slides two layers in opposite directions while the pointer hovers over an item and returns them
 * to the local positions recorded in Start. Update re-aims both from the current hit while
 * m_IsHover is set; OnOut clears the flag and starts the return. Both paths stop the running
 * tweens through KillRunning first.
 */
#include "ui/views/follow/ReverseFollowMoveHandle.h"

#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void ReverseFollowMoveHandle::Start() {
    // Recorded before the hover events are subscribed, so no drift can have altered the positions
    // the layers return to.
    if (m_MaskTrans) m_MaskOriginPos = m_MaskTrans->localPosition();
    if (m_HangingPointTran) m_HangingPointOriginPos = m_HangingPointTran->localPosition();
    if (!m_ArInter) return;
    m_ArInter->OnHover.Subscribe([this] { OnHover(); });
    m_ArInter->OnOut.Subscribe([this] { OnOut(); });
}

void ReverseFollowMoveHandle::OnHover() { m_IsHover = true; }

void ReverseFollowMoveHandle::OnOut() {
    m_IsHover = false;
    ResetLocalPose();
}

void ReverseFollowMoveHandle::Update() {
    if (m_IsHover) UpdateLoacalPositionAccordingToHit();
}

void ReverseFollowMoveHandle::KillRunning() {
    m_MaskTween.Kill();
    m_HangingPointTween.Kill();
}

void ReverseFollowMoveHandle::UpdateLoacalPositionAccordingToHit() {
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid() || !m_MaskTrans) return;
    const engine::Vector3 v = m_MaskTrans->InverseTransformPoint(hit.worldPosition);
    // Comes after the hit check, so a frame without a valid hit lets the running glides carry on.
    KillRunning();
    // With the default ratios, a hit at (0.1, 0.05) in the mask's space sends the mask to (0.02,
    // 0.01) and the hanging point to (-0.036, -0.018); the depth of the hit is dropped.
    const float ratio = HoveringDistanceRatio;
    m_MaskTween = tween::LocalMove(m_MaskTrans, engine::Vector3(v.x * ratio, v.y * ratio, 0.0f), 1.0f)
                      .SetEase(tween::Ease::OutExpo);
    if (m_HangingPointTran)
        m_HangingPointTween = tween::LocalMove(m_HangingPointTran,
                                               engine::Vector3(-v.x * ratio * MulRatio, -v.y * ratio * MulRatio, 0.0f), 1.0f)
                                  .SetEase(tween::Ease::OutExpo);
}

void ReverseFollowMoveHandle::ResetLocalPose() {
    KillRunning();
    if (m_MaskTrans) m_MaskTween = tween::LocalMove(m_MaskTrans, m_MaskOriginPos, 2.0f).SetEase(tween::Ease::OutExpo);
    if (m_HangingPointTran)
        m_HangingPointTween =
            tween::LocalMove(m_HangingPointTran, m_HangingPointOriginPos, 2.0f).SetEase(tween::Ease::OutExpo);
}

}  // namespace dirudu
