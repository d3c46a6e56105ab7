/*
 * Plays a panel's opening and closing through one tween slot, with _isOpen holding the direction
 * asked for last. Each direction kills the running tween before starting its own, so the two do
 * not pull at the scale together.
 */
#include "apps/riding/TweenScaleWidget.h"

#include "apps/riding/BicycleUIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

constexpr float kClosedScale = 0.001f;

}  // namespace

engine::Ref<engine::Transform> TweenScaleWidget::SelfTransform() { return transform(); }

void TweenScaleWidget::OnAwake(IWidgetUI& widgetUI) {
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->RegisterWidget(widgetUI);
}

void TweenScaleWidget::OnOpen() {
    _isOpen = true;
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    m_Tween.Kill();
    // An open that interrupts a close also starts here: a panel shrunk to 0.4 drops to 0.001 and
    // grows from there.
    transform()->SetLocalScale(engine::Vector3::one * kClosedScale);
    m_Tween = tween::Scale(transform(), m_OpenedScale, m_TweenScaleDuration).OnComplete([this] {
        if (openCompleteAction) openCompleteAction();
    });
}

void TweenScaleWidget::OnClose() {
    _isOpen = false;
    m_Tween.Kill();
    m_Tween = tween::Scale(transform(), kClosedScale, m_TweenScaleDuration).OnComplete([this] {
        if (_isOpen) return;
        if (m_DisableWithClose) sceneObject()->SetActive(false);
        if (closeCompleteAction) closeCompleteAction();
    });
}

}  // namespace dirudu
