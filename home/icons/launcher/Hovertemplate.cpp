/*
 * Turns pointer events into two flags and lets Update choose one of three poses from them: lifted,
 * at rest or pressed. Each pose is worked out from the scales and positions that Start recorded,
 * so the offsets never pile up. Update drops the running tweens and makes new ones every frame,
 * which lets the lifted pose follow a moving reticle. The mask goes through the same poses with
 * its own ratios when Second_move is set.
 */
#include "home/icons/launcher/Hovertemplate.h"

#include "engine/app/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/ZVLaserReticle.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {

void Hovertemplate::Start() {
    m_StartScale = transform()->localScale();
    m_StartPos = transform()->localPosition();
    if (Second_move) {
        m_StartMaskScale = Second_move->transform()->localScale();
        m_StartMaskPos = Second_move->transform()->localPosition();
    }
    // Looked for on this same object; without an AudioSource there the hover is silent.
    m_IconSound = GetComponent<engine::AudioSource>();
}

void Hovertemplate::OnPointerEnter(engine::PointerEventData&) {
    Hovered = true;
    if (m_IconSound && hoversound) {
        m_IconSound->SetClip(hoversound);
        m_IconSound->SetLoop(false);
        m_IconSound->SetVolume(0.9f);
        m_IconSound->Play();
    }
}

void Hovertemplate::OnPointerExit(engine::PointerEventData&) { Hovered = false; }

void Hovertemplate::OnPointerDown(engine::PointerEventData&) {
    engine::Debug::Log("click on");
    Clickdown = true;
}

void Hovertemplate::OnPointerClick(engine::PointerEventData&) {
    engine::Debug::Log("clicked");
    Clickdown = false;
}

// The reticle is kept once found; until then the search is repeated in each hovered frame.
engine::Ref<engine::Transform> Hovertemplate::Reticle() {
    if (reticle_trans) return reticle_trans;
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors || !anchors->m_RightLaserAnchor) return {};
    engine::Ref<ZVLaserReticle> reticle = anchors->m_RightLaserAnchor->sceneObject()->GetComponentInChildren<ZVLaserReticle>(true);
    if (reticle) reticle_trans = reticle->transform();
    return reticle_trans;
}

void Hovertemplate::Update() {
    const engine::Ref<engine::Transform> self = transform();
    const engine::Ref<engine::Transform> mask = Second_move ? Second_move->transform() : engine::Ref<engine::Transform>();
    // Last frame's tweens would otherwise go on pulling the same transforms towards old targets.
    tween::TweenManager::Kill(self);
    if (mask) tween::TweenManager::Kill(mask);
    // A tween first advances in the frame after it is made, and these are made anew every frame:
    // each takes its first step at once.
    const float frameTime = engine::Time::deltaTime();
    // With out-expo easing a first step of 1/60 s covers about 15% of the remaining way for a 0.7
    // s tween and about 32% for a 0.3 s one, so motion slows as it nears the target.
    const auto to = [frameTime](tween::Tween tween) { tween.SetEase(tween::Ease::OutExpo).Goto(frameTime, true); };
    if (Hovered && !Clickdown) {
        // Stay zero when no reticle is found: the object then grows and comes forward without
        // leaning sideways.
        float dx = 0.0f;
        float dy = 0.0f;
        if (engine::Ref<engine::Transform> reticle = Reticle()) {
            dx = reticle->position().x - self->position().x;
            dy = reticle->position().y - self->position().y;
        }
        to(tween::Scale(self, m_StartScale * ratio_1, HOVER_SECONDS));
        // The reticle's distance is measured in world space from where the object is now. With the
        // default ratios, 0.1 to the right becomes a local offset of 0.1 * 1.3 * 10 = 1.3.
        to(tween::LocalMove(self, m_StartPos + engine::Vector3(dx * ratio_1 * Move_ratio1, dy * ratio_1 * Move_ratio1, Zforward),
                            HOVER_SECONDS));
        if (mask) {
            to(tween::Scale(mask, m_StartMaskScale * ratio_2, HOVER_SECONDS));
            to(tween::LocalMove(mask,
                                m_StartMaskPos + engine::Vector3(dx * ratio_2 * Move_ratio2, dy * ratio_2 * Move_ratio2,
                                                                 Zforward2 * 0.5f),
                                HOVER_SECONDS));
        }
    } else if (!Hovered) {
        // Not being hovered outranks Clickdown, so an object left while held goes back to rest,
        // and shows the pressed pose again if the pointer returns before a click.
        to(tween::Scale(self, m_StartScale, BACK_SECONDS));
        to(tween::LocalMove(self, m_StartPos, BACK_SECONDS));
        if (mask) {
            to(tween::Scale(mask, m_StartMaskScale, BACK_SECONDS));
            to(tween::LocalMove(mask, m_StartMaskPos, BACK_SECONDS));
        }
    } else {
        // Pressed is still larger than at rest, 1.3 * 0.95 = 1.235 times, but lies behind it: -0.3
        // * -0.5 moves it 0.15 back.
        to(tween::Scale(self, m_StartScale * ratio_1 * 0.95f, PRESS_SECONDS));
        to(tween::LocalMove(self, m_StartPos + engine::Vector3(0.0f, 0.0f, Zforward * -0.5f), HOVER_SECONDS));
        if (mask) {
            to(tween::Scale(mask, m_StartMaskScale * ratio_2 * 0.95f, PRESS_SECONDS));
            // Uses Zforward, not Zforward2, so object and mask go back by the same amount.
            to(tween::LocalMove(mask, m_StartMaskPos + engine::Vector3(0.0f, 0.0f, Zforward * -0.5f), HOVER_SECONDS));
        }
    }
}

}  // namespace dirudu
