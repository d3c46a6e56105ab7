/*
 * Places the route screen and feeds its material. Awake fetches the mediator, and Update takes a
 * texture from it every frame, the cover or the player's picture depending on the ride state.
 * ResetPosition and EnterRidingState move the same transform, one at once and one by tweens, so
 * both first kill whatever tween is still running on it.
 */
#include "apps/riding/panels/PlayerVideoWidget.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/panels/PlayerVideoWidgetMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "tween/TransformTweens.h"

namespace dirudu {

void PlayerVideoWidget::Awake() {
    OnAwake(*this);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    // Looked up just this once: the mediator must be in the facade before this panel awakes, or
    // Update returns at its first line for good.
    m_Mediator = facade ? facade->RetrieveMediator<PlayerVideoWidgetMediator>(PlayerVideoWidgetMediator::NAME) : nullptr;
    // Made closed, at the preview placement.
    transform()->SetLocalPosition(m_OrigPosition);
    transform()->SetLocalEulerAngles(m_OrigEulerAngle);
    transform()->SetLocalScale(engine::Vector3::one * 0.001f);
}

void PlayerVideoWidget::OnDestroy() {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

engine::Ref<engine::Material> PlayerVideoWidget::VideoMaterial() const {
    return m_PlayerVideoRenderer ? m_PlayerVideoRenderer->sharedMaterial() : engine::Ref<engine::Material>();
}

engine::Ref<engine::Transform> PlayerVideoWidget::PlayerVideoTransform() const {
    return m_PlayerVideoRenderer ? m_PlayerVideoRenderer->transform() : engine::Ref<engine::Transform>();
}

void PlayerVideoWidget::Update() {
    if (!m_Mediator) return;
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    const bool ready = common && common->CurrentProgressState() == ProgressState::Ready;
    // A null texture leaves the last picture on the material.
    if (engine::Ref<engine::Texture> texture = ready ? m_Mediator->GetPreviewTexture() : m_Mediator->GetTexture())
        if (engine::Ref<engine::Material> material = VideoMaterial()) material->SetTexture("_MainTex", texture);
    // Stalling is polled on every fifth frame, so at 60 frames a second the indicator can change
    // 12 times a second.
    if (m_LoadingObj && engine::Time::frameCount() % frameDelayCount == 0) m_LoadingObj->SetActive(m_Mediator->IsPlaybackStalled());
}

void PlayerVideoWidget::Open() {
    TweenScaleWidget::Open();
    if (engine::Ref<engine::Material> material = VideoMaterial()) {
        material->SetColor("_Color", engine::Color(1, 1, 1, 1));
        material->SetFloat("_Brightness", 1.0f);
    }
}

void PlayerVideoWidget::ResetPosition() {
    // The tweens go first; one left running would overwrite the placement set below.
    KillScaleTween();
    m_MoveTween.Kill();
    m_ScaleTween.Kill();
    m_RotateTween.Kill();
    transform()->SetLocalPosition(m_OrigPosition);
    transform()->SetLocalScale(m_OrigScale);
    transform()->SetLocalEulerAngles(m_OrigEulerAngle);
}

void PlayerVideoWidget::EnterRidingState() {
    KillScaleTween();
    m_MoveTween.Kill();
    m_ScaleTween.Kill();
    m_RotateTween.Kill();
    // The three tweens share one duration, so place, size and tilt arrive together. With the
    // default values the width grows 11.55 times while the depth goes from 0.9938 to 7.779.
    m_MoveTween = tween::LocalMove(transform(), m_PlayingPosition, m_TweenScaleDuration);
    m_ScaleTween = tween::Scale(transform(), m_PlayingScale, m_TweenScaleDuration);
    m_RotateTween = tween::LocalRotate(transform(), m_PlayingEulerAngle, m_TweenScaleDuration);
}

}  // namespace dirudu
