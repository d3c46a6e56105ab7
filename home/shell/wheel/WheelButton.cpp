/*
 * Runs one button's selection feedback. Init finds the animator and the shake effect that the
 * later calls drive. OnSelect vibrates and brings in the highlight, UpdateTouchPose passes the
 * thumb's travel to the shake effect, and OnDeselect reverses this and clears the touch origin for
 * the next selection.
 */
#include "home/shell/wheel/WheelButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "home/shell/wheel/ItemShakeEffect.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

void WheelButton::Init() {
    if (IconState) IconState->transform()->SetLocalScale(engine::Vector3::zero);
    m_Animator = sceneObject()->GetComponentInChildren<engine::Animator>(true);
    slightMoveEffect = sceneObject()->GetComponentInChildren<ItemShakeEffect>(true);
}

void WheelButton::OnClick() {
    if (onCLick) onCLick(Key);
}

void WheelButton::UpdateTouchPose(const engine::Vector2& touch) {
    // While startPose still holds defaultPos, the touch becomes the origin and gives no offset.
    // With origin (0.2, 0) and the default factor 3, a touch at (0.5, 0) passes on (0.9, 0).
    if ((startPose - defaultPos).Magnitude() <= 0.1f) startPose = touch;
    if (slightMoveEffect) slightMoveEffect->SlightShakeWithTouch(shakeFactor * (touch - startPose));
}

void WheelButton::OnSelect() {
    ZVInput::TriggerHapticVibration(0.01f, 200.0f, 0.8f);
    if (m_Animator) m_Animator->SetBool("pressed", true);
    if (!IconState) return;
    IconState->transform()->SetLocalScale(engine::Vector3::zero);
    tween::Scale(IconState->transform(), 1.0f, 0.3f).SetEase(tween::Ease::OutBack);
    tween::Fade(IconState, 1.0f, 0.3f).SetEase(tween::Ease::OutBack);
}

void WheelButton::OnDeselect() {
    if (m_Animator) m_Animator->SetBool("pressed", false);
    if (slightMoveEffect) slightMoveEffect->ResetPose();
    if (!IconState) {
        // With no highlight there is no fade whose end could clear the origin, so it is cleared
        // here.
        startPose = defaultPos;
        return;
    }
    // The callback runs when the fade ends, so it tests this reference before touching the button.
    engine::Ref<WheelButton> self(this);
    tween::Fade(IconState, 0.0f, 0.3f).SetEase(tween::Ease::OutBack).OnComplete([self] {
        if (self) self->startPose = defaultPos;
    });
    tween::Scale(IconState->transform(), 0.0f, 0.3f).SetEase(tween::Ease::OutBack);
}

}  // namespace dirudu
