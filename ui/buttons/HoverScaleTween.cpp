/*
 * Plays one stored sequence forward on hover and backward on out. With a rest scale of 0.8, the
 * first hover builds a growth to 1 over 0.3 seconds.
 */
#include "ui/buttons/HoverScaleTween.h"

#include "engine/core/Transform.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void HoverScaleTween::OnHoverTween() {
    if (!m_Tween) {
        tween::Sequence sequence = tween::Sequence::Create();
        sequence.Append(tween::Scale(transform(), engine::Vector3::one, 0.3f).SetEase(tween::Ease::OutCubic));
        // Keeps the finished sequence alive so that it can be played back.
        sequence.SetAutoKill(false);
        m_Tween = sequence;
    }
    m_Tween.PlayForward();
}

void HoverScaleTween::OnOutTween() { m_Tween.PlayBackwards(); }

}  // namespace dirudu
