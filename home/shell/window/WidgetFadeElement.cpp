/*
 * Turns a yes-or-no visibility decision into alpha fades. Start sets the alpha and the remembered
 * decision together; Update then asks CanDecide before IsVisible and acts on a change only.
 */
#include "home/shell/window/WidgetFadeElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tween/Ease.h"
#include "tween/UITweens.h"

namespace dirudu {

void WidgetFadeElement::Start() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = sceneObject()->AddComponent<engine::CanvasGroup>();
    m_CanvasGroup->SetAlpha(InitialAlpha());
    // Must agree with the starting alpha, or the first Update would skip a needed fade or start a
    // needless one.
    m_CurrentWidgetHovering = InitialAlpha() > 0.5f;
}

void WidgetFadeElement::Update() {
    if (!m_CanvasGroup || !CanDecide()) return;
    const bool visible = IsVisible();
    if (visible == m_CurrentWidgetHovering) return;
    FadeTo(visible ? 1.0f : 0.0f, DurationTo(visible));
    m_CurrentWidgetHovering = visible;
}

void WidgetFadeElement::FadeTo(float alpha, float duration) {
    ClearTween();
    m_FadeTween = tween::Fade(m_CanvasGroup, alpha, duration);
    m_FadeTween.SetEase(tween::Ease::OutExpo);
}

void WidgetFadeElement::ClearTween() {
    // Killed without completing, so alpha stays where it is and the next fade starts there without
    // a jump.
    if (m_FadeTween) m_FadeTween.Kill(false);
    m_FadeTween = tween::Tween();
}

}  // namespace dirudu
