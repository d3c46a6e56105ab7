/*
 * Slides the panel in and out of the window and keeps the UI manager's registration in step with
 * its life. Awake records the resting place that Open and Close both work from, so it must run
 * before either. One tween handle serves both directions and is killed before a new slide starts,
 * so two slides never drive the position at once.
 */
#include "apps/riding/routes/PreviewViewWidget.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/routes/VideoViewItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

constexpr float kOutDistance = 5.0f;

}  // namespace

void PreviewViewWidget::Awake() {
    m_OriginPos = transform()->localPosition();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(*this);
}

void PreviewViewWidget::OnDestroy() {
    // The slide's completion captures this widget, so the tween must not outlive it.
    m_Move.Kill();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

engine::Ref<engine::Transform> PreviewViewWidget::SelfTransform() { return transform(); }

void PreviewViewWidget::Open() {
    _isOpen = true;
    sceneObject()->SetActive(true);
    m_Move.Kill();
    m_Move = tween::LocalMove(transform(), m_OriginPos, m_MoveDuration);
}

void PreviewViewWidget::Close() {
    m_Move.Kill();
    // Its place within the window, which the wearer may have moved since.
    engine::Ref<engine::Transform> parent = transform()->parent();
    // The stored place is local while this slide runs in world space, so the parent converts it
    // first; without a parent the two are the same.
    const engine::Vector3 origin = parent ? parent->TransformPoint(m_OriginPos) : m_OriginPos;
    // IsOpen stays true until the slide has ended.
    m_Move = tween::Move(transform(), origin - transform()->right() * kOutDistance, m_MoveDuration).OnComplete([this] {
        _isOpen = false;
        sceneObject()->SetActive(false);
        std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
        if (std::shared_ptr<VideoViewItemMediator> views =
                facade ? facade->RetrieveMediator<VideoViewItemMediator>(VideoViewItemMediator::NAME) : nullptr)
            views->HideAllItems();
    });
}

}  // namespace dirudu
