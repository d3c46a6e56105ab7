/*
 * Shifts a picture slightly toward the point the pointer hits and lets it glide home afterwards.
 * The item's hover events only switch m_IsHover and start the return; Update does the aiming while
 * the flag is set.
 */
#include "ui/views/follow/FollowPointMove3D.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {

void FollowPointMove3D::Start() {
    if (!m_ArInter) return;
    m_ArInter->OnHover.Subscribe([this] { OnHover(); });
    m_ArInter->OnOut.Subscribe([this] { OnOut(); });
}

void FollowPointMove3D::OnHover() { m_IsHover = true; }

void FollowPointMove3D::OnOut() {
    // Cleared before the return starts, so the next Update does not replace it with a new aim.
    m_IsHover = false;
    ResetPictureLocalPose();
}

void FollowPointMove3D::Update() {
    if (m_IsHover) UpdatePictureLocalPositionAccordingToHit();
}

void FollowPointMove3D::UpdatePictureLocalPositionAccordingToHit() {
    const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
    if (!hit.isValid() || !m_Trans) return;
    const engine::Vector3 local = m_Trans->InverseTransformPoint(hit.worldPosition);
    // At the default settings a hit 0.1 away gives a drift of 0.015, while one 0.5 away would give
    // 0.075 and is held to 0.02.
    const float drift = std::min(local.Magnitude() * SlightlyMoveMasSensitivity, SlightlyMoveMasDistance);
    // This runs per frame while hovering, so the previous glide must go before the next starts.
    tween::TweenManager::Kill(m_Trans);
    tween::LocalMove(m_Trans, local.Normalized() * drift, 1.0f).SetEase(tween::Ease::OutExpo);
}

void FollowPointMove3D::ResetPictureLocalPose() {
    if (!m_Trans) return;
    tween::TweenManager::Kill(m_Trans);
    tween::LocalMove(m_Trans, engine::Vector3(), 2.0f).SetEase(tween::Ease::OutExpo);
}

}  // namespace dirudu
