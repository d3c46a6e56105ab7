#include "apps/photos/player/BackButton.h"

#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void BackButton::Start() {
    const engine::Ref<engine::Transform> self = transform();
    m_CachedLocalPosition = self->localPosition();
    m_CachedLocalScale = self->localScale();
    m_CachedLocalRotation = self->localRotation();
    m_Cached = true;
    SetHoverZ(NORMAL_HOVER_Z);
}

void BackButton::SetHoverZ(float z) {
    if (!button) return;
    // Kept after it finishes: the button plays it forward on hover and back on out.
    m_HoverTween.Kill();
    m_HoverTween = tween::LocalMoveZ(transform(), z, HOVER_DURATION);
    m_HoverTween.SetAutoKill(false).Pause();
    button->SetHoverTween(m_HoverTween);
}

void BackButton::MoveTo(const engine::Vector3& position, const engine::Vector3& scale, const engine::Vector3& euler) {
    // A move still running gives way, so the last request decides where the button ends.
    for (tween::Tween& move : m_Moves) move.Kill();
    const engine::Ref<engine::Transform> self = transform();
    m_Moves[0] = tween::LocalMove(self, position, MOVE_DURATION);
    m_Moves[1] = tween::Scale(self, scale, MOVE_DURATION);
    m_Moves[2] = tween::LocalRotate(self, euler, MOVE_DURATION);
}

void BackButton::EnterFullScreen() {
    if (!m_Cached) Start();
    if (mark_FullScreen)
        MoveTo(mark_FullScreen->localPosition(), mark_FullScreen->localScale(), mark_FullScreen->localEulerAngles());
    SetHoverZ(FULL_SCREEN_HOVER_Z);
}

void BackButton::ExitFullScreen() {
    if (!m_Cached) Start();
    MoveTo(m_CachedLocalPosition, m_CachedLocalScale, m_CachedLocalRotation.EulerAngles());
    SetHoverZ(NORMAL_HOVER_Z);
}

}  // namespace dirudu
