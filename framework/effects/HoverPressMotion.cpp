/*
 * Chooses which of three reusable tweens plays as pointer events arrive, from a hovering and a
 * pressed flag that Hover, Out, Down and Up keep. The deriving class supplies the tweens, and
 * calls KeepRestPose before it builds them from the cached pose.
 */
#include "framework/effects/HoverPressMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/uikit/SoundEffect.h"

namespace dirudu {

void HoverPressMotion::SetHoverTween(const tween::Tween& tween) {
    // Setting the same tween again must not kill it, or the member would hold a dead motion.
    if (!(m_HoverInTween == tween)) m_HoverInTween.Kill();
    m_HoverInTween = tween;
    if (!m_IsHovering) ResetTween();
}

void HoverPressMotion::SetPressDownTween(const tween::Tween& tween) {
    if (!(m_PressDownTween == tween)) m_PressDownTween.Kill();
    m_PressDownTween = tween;
    if (!m_IsDowning) ResetTween();
}

void HoverPressMotion::ResetTween() {
    m_HoverInTween.PlayBackwards();
    m_PressDownTween.PlayBackwards();
}

void HoverPressMotion::Hover() {
    m_IsHovering = true;
    SoundEffect::Play(HoverSound, 1.0f, 0.0f, 1.0f, false, nullptr);
    m_HoverInTween.Restart();
}

void HoverPressMotion::Out() {
    m_IsHovering = false;
    // While pressed, the hover motion is left as it is; Up then finds m_IsHovering false and
    // starts the fallback instead.
    if (!m_IsDowning) m_HoverInTween.PlayBackwards();
}

void HoverPressMotion::Down() {
    m_IsDowning = true;
    m_PressDownTween.Restart();
}

void HoverPressMotion::Up() {
    m_IsDowning = false;
    if (m_IsHovering) {
        m_PressDownTween.PlayBackwards();
    } else {
        m_FallbackTween.Restart();
    }
}

void HoverPressMotion::KeepRestPose(const engine::Ref<engine::Transform>& item, const engine::Ref<engine::SceneObject>& moving) {
    m_CachedLocalScale = item->localScale();
    // Without a moving part, the cached icon position and scale keep their earlier values.
    if (!moving) return;
    m_CachedIconLocalPosition = moving->transform()->localPosition();
    m_CachedIconLocalScale = moving->transform()->localScale();
}

void HoverPressMotion::RestoreRestPose(const engine::Ref<engine::Transform>& item,
                                       const engine::Ref<engine::SceneObject>& moving) const {
    item->SetLocalScale(m_CachedLocalScale);
    if (moving) moving->transform()->SetLocalPosition(m_CachedIconLocalPosition);
}

}  // namespace dirudu
