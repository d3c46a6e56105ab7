/*
 * Puts the button and label under an inner root, so that the shake and the hover movement leave
 * the object's own transform to the panel that places it. Refresh fills in the entry and connects
 * the press that fits the design; both ways end in OnPickUp, which hands the icon to the mediator.
 * Enabling and disabling start and stop the shake, while Update eases the root's position and
 * scale.
 */
#include "home/icons/storage/RawAppIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/RaycastResult.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconShake.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"

namespace dirudu {

void RawAppIcon::Awake() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("root", transform());
    m_IconRoot = root->transform();
    m_IconRoot->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    m_IconRoot->SetLocalScale(engine::Vector3::one);
    // The root sits exactly on this object, so the label and button stay where the template put
    // them.
    if (iconLabel) iconLabel->transform()->SetParent(m_IconRoot, true);
    if (iconBtn) iconBtn->transform()->SetParent(m_IconRoot, true);
}

void RawAppIcon::OnEnable() { SetShaking(true); }

void RawAppIcon::OnDisable() { SetShaking(false); }

void RawAppIcon::OnDestroy() {
    if (m_ShakeTween) m_ShakeTween.Kill(false);
}

void RawAppIcon::SetShaking(bool enabled) {
    // There is no root until Awake has run. The tween is made on first use and kept for later
    // restarts.
    if (!m_IconRoot) return;
    if (!m_ShakeTween)
        m_ShakeTween = MakeIconShake(m_IconRoot, engine::Vector3(0.0f, 0.0f, SHAKE_ANGLE), SHAKE_STEP_SECONDS, sceneObject());
    if (enabled) {
        m_ShakeTween.Play();
        m_ShakeTween.Restart(true);
        return;
    }
    m_ShakeTween.Pause();
    // A pause can catch the root in mid-swing, so scale and rotation are put back to rest here.
    m_IconRoot->SetLocalScale(engine::Vector3::one);
    m_IconRoot->SetLocalRotation(engine::Quaternion::identity);
}

void RawAppIcon::Refresh(const std::shared_ptr<AppInfo>& info) {
    if (!info) return;
    info->UpdateLocalizationLabel();
    if (iconLabel) iconLabel->SetText(info->label);
    // Must precede SetIconTexture, which reads the entry from this member.
    appInfo = info;
    SetIconTexture();
    if (!iconBtn) return;
    engine::Ref<RawAppIcon> self(this);
    if (!AppSettings::UseCommonDesign()) {
        // Refresh can run again on the same icon; clearing first keeps it to one pick-up per
        // click.
        iconBtn->onClick().RemoveAllListeners();
        iconBtn->onClick().AddListener([self] {
            if (self) self->OnPickUp();
        });
    } else if (!m_InteractiveItem) {
        // Created on the first refresh only, so later ones add no second subscription.
        m_InteractiveItem = iconBtn->sceneObject()->AddComponent<ARInteractiveItem>();
        m_InteractiveItem->OnDown.Subscribe([self] {
            if (self) self->OnDown();
        });
    }
}

void RawAppIcon::SetIconTexture() {
    if (!appInfo || !iconBtn) return;
    engine::Ref<engine::Image> image = iconBtn->GetComponent<engine::Image>();
    if (!image) return;
    image->SetColor(engine::Color::white);
    if (AppInfo::IconSprite sprite = appInfo->GetAndroidIconSprite()) image->SetSprite(sprite.Get());
}

void RawAppIcon::OnDown() {
    if (!m_InteractiveItem) return;
    engine::Ref<RawAppIcon> self(this);
    m_InteractiveItem->AddSafeDownEvent([self] {
        if (self) self->OnPickUp();
    });
}

void RawAppIcon::OnPickUp() {
    if (IconGroupMediator* mediator = IconGroupMediator::Instance()) mediator->OnPickUpRawIcon(engine::Ref<RawAppIcon>(this));
}

void RawAppIcon::Update() {
    if (!AppSettings::UseCommonDesign() || !m_IconRoot) return;
    engine::Ref<engine::Transform> parent = m_IconRoot->parent();
    if (!parent) return;
    const float dt = engine::Time::deltaTime();
    if (m_InteractiveItem && m_InteractiveItem->IsHovering) {
        const engine::RaycastResult hit = ZVEventCenter::GetCurrentRaycastHit();
        // Hovering without a valid hit holds the root where it is for this frame instead of
        // starting it back.
        if (!hit.isValid()) return;
        const engine::Vector3 local = parent->InverseTransformPoint(hit.worldPosition);
        // A hit at (30, 10) in the parent's space gives the target (6, 2, -8): a fifth of the
        // offset, at a fixed depth.
        m_TargetPos = engine::Vector3(local.x * HoveringDistanceRatio, local.y * HoveringDistanceRatio, HoveringOffsetZ);
        // At 60 frames a second t is 15 / 60 = 0.25, a quarter of the remaining way; the clamp
        // makes a long frame land on the target instead of passing it.
        const float t = engine::Mathf::Clamp01(dt * LerpSpeed);
        m_IconRoot->SetLocalPosition(engine::Vector3::Lerp(m_IconRoot->localPosition(), m_TargetPos, t));
        m_IconRoot->SetLocalScale(engine::Vector3::Lerp(m_IconRoot->localScale(), engine::Vector3::one * HoveringScale, t));
        return;
    }
    // Position returns more slowly than it leans out: 10 / 60, a sixth of the way per frame.
    m_IconRoot->SetLocalPosition(engine::Vector3::Lerp(m_IconRoot->localPosition(), engine::Vector3::zero,
                                                       engine::Mathf::Clamp01(dt * LerpLowSpeed)));
    m_IconRoot->SetLocalScale(engine::Vector3::Lerp(m_IconRoot->localScale(), engine::Vector3::one,
                                                    engine::Mathf::Clamp01(dt * LerpSpeed)));
}

}  // namespace dirudu
