/*
 * Runs a bubble's hover, out and click reactions on top of the pointable item's events. Start
 * remembers the tip picture's resting pose, and hover and out tween between that pose and an
 * enlarged one, killing the running pair first. A click hides the tip, starts two delayed calls,
 * one for the sound and one for removal, and sets isClicked so that later clicks are ignored.
 * OnDestroy kills whatever is still pending.
 */
#include "home/dialogs/tutorial/guides/ClickOrTapToExplode.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/DelayedCall.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

void ClickOrTapToExplode::Start() {
    m_Animator = sceneObject()->GetComponent<engine::Animator>();
    if (imageTips) {
        // Taken before any tween runs; hover and out compute their targets from these values.
        originPos = imageTips->transform()->localPosition();
        originScale = imageTips->transform()->localScale();
        imageTips->SetActive(false);
    }
    engine::Ref<ClickOrTapToExplode> self(this);
    OnClick.Subscribe([self] {
        if (self) self->HandleClick();
    });
    OnHover.Subscribe([self] {
        if (self) self->HandleHover();
    });
    OnOut.Subscribe([self] {
        if (self) self->HandleOut();
    });
}

void ClickOrTapToExplode::OnDestroy() {
    KillTipTweens();
    if (m_SoundCall.IsActive()) m_SoundCall.Kill();
    if (m_DestroyCall.IsActive()) m_DestroyCall.Kill();
    ARInteractiveItem::OnDestroy();
}

// Move and scale are stopped together, so an old tween never pulls the tip against a new one.
void ClickOrTapToExplode::KillTipTweens() {
    if (m_MoveTween.IsActive()) m_MoveTween.Kill();
    if (m_ScaleTween.IsActive()) m_ScaleTween.Kill();
}

void ClickOrTapToExplode::HandleHover() {
    if (imageTips) {
        imageTips->SetActive(true);
        KillTipTweens();
        engine::Ref<engine::Transform> tip = imageTips->transform();
        // The targets start from the resting pose, not the current one, so repeated hovers don't
        // add up: a resting y of 1.0 gives 3.6 each time, and a scale of 0.2 gives 1.0.
        m_MoveTween = tween::LocalMove(tip, originPos + engine::Vector3(0, 2.6f, 0), 0.3f).SetEase(tween::Ease::OutBack);
        m_ScaleTween = tween::Scale(tip, originScale * 5.0f, 0.3f).SetEase(tween::Ease::OutBack);
    }
    if (OnItemHover) OnItemHover(*this);
    if (m_Animator) m_Animator->SetBool("ishover", true);
}

void ClickOrTapToExplode::HandleOut() {
    if (imageTips) {
        KillTipTweens();
        engine::Ref<engine::Transform> tip = imageTips->transform();
        engine::Ref<engine::SceneObject> picture = imageTips;
        m_MoveTween = tween::LocalMove(tip, originPos, 0.3f).SetEase(tween::Ease::InOutBack);
        // The picture is hidden only once it has shrunk back, so the out movement stays visible.
        m_ScaleTween = tween::Scale(tip, originScale, 0.3f).SetEase(tween::Ease::InOutBack).OnComplete([picture] {
            if (picture) picture->SetActive(false);
        });
    }
    if (OnItemOut) OnItemOut(*this);
    if (m_Animator) m_Animator->SetBool("ishover", false);
}

void ClickOrTapToExplode::HandleClick() {
    if (isClicked) return;
    if (imageTips) {
        KillTipTweens();
        imageTips->SetActive(false);
    }
    // The position is read when the sound plays, so it comes from where the bubble is 0.3 s after
    // the click.
    engine::Ref<engine::Transform> place = transform();
    m_SoundCall = tween::DelayedCall(0.3f, [place] {
        if (!place) return;
        if (engine::Ref<SEManager> effects = SEManager::Instance()) effects->PlayAtPoint(DissolveSound, place->position(), 1.0f);
    }).SetLink(sceneObject());
    if (OnItemClick) OnItemClick(*this);
    engine::Ref<engine::SceneObject> object = sceneObject();
    // Leaves 2 s for the burst animation and the sound at 0.3 s before the object goes.
    m_DestroyCall = tween::DelayedCall(2.0f, [object] {
        if (object) engine::Object::Destroy(object);
    });
    if (m_Animator) m_Animator->SetBool("isclick", true);
    isClicked = true;
}

}  // namespace dirudu
