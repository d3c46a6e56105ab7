/*
 * Gives a button its look through two independent channels, Tint for alpha and Sink for position,
 * chosen from the hover, press and enabled flags. The pointer handlers update their flag before
 * they test m_IsReceiveRaycast, so a disabled button still knows whether it is hovered when
 * EntryEnableState picks its look. OnStart must run before the first Sink, because it records the
 * rest place.
 */
#include "apps/riding/behaviours/ButtonInteractive.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tween/MaterialTweens.h"
#include "tween/TransformTweens.h"
#include "tween/UITweens.h"

namespace dirudu {

void ButtonInteractive::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerDownEvent();
}

void ButtonInteractive::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerUpEvent();
}

void ButtonInteractive::OnStart() {
    if (!m_BtnRenderer) m_BtnRenderer = GetComponent<engine::SpriteRenderer>();
    if (!m_BtnImage) m_BtnImage = GetComponent<engine::Image>();
    if (m_MoveTarget) m_OriginPos = m_MoveTarget->localPosition();
}

// A renderer and an image may both be present, so each has its own tween, killed before the next
// one starts.
void ButtonInteractive::Tint(float alpha) {
    if (m_BtnRenderer) {
        m_RendererTween.Kill();
        m_RendererTween = tween::Fade(m_BtnRenderer, alpha, m_MoveDuration);
    }
    if (m_BtnImage) {
        m_ImageTween.Kill();
        m_ImageTween = tween::Fade(engine::Ref<engine::Graphic>(m_BtnImage), alpha, m_MoveDuration);
    }
}

// The goal is measured from m_OriginPos, not from the current place, so interrupted moves do not
// add up. With a distance of 1, a depth of 0.5 ends half a unit from rest.
void ButtonInteractive::Sink(float depth) {
    if (!m_MoveTarget) return;
    m_MoveTween.Kill();
    m_MoveTween = tween::LocalMove(m_MoveTarget, m_OriginPos - transform()->forward() * (m_DownMoveDistance * depth), m_MoveDuration);
}

void ButtonInteractive::OnPointerEnterEvent() {
    m_IsHover = true;
    if (!m_IsReceiveRaycast) return;
    Tint(m_HoverAlpha);
    if (EnterEvent) EnterEvent();
    Sink(1.0f);
}

void ButtonInteractive::OnPointerExitEvent() {
    m_IsHover = false;
    if (!m_IsReceiveRaycast) return;
    // A pressed button keeps its pressed look until the release.
    if (!m_IsDown) {
        Tint(m_NormalAlpha);
        Sink(0.0f);
    }
    // Runs for a pressed button too: only the look waits for the release.
    if (ExitEvent) ExitEvent();
}

void ButtonInteractive::OnPointerDownEvent() {
    m_IsDown = true;
    if (!m_IsReceiveRaycast) return;
    Tint(m_DownAlpha);
    Sink(0.5f);
}

void ButtonInteractive::OnPointerUpEvent() {
    m_IsDown = false;
    if (!m_IsReceiveRaycast) return;
    // Released over the button it returns to the hover look (alpha 1, depth 1), released elsewhere
    // to rest (alpha 0.3, depth 0).
    Tint(m_IsHover ? m_HoverAlpha : m_NormalAlpha);
    Sink(m_IsHover ? 1.0f : 0.0f);
}

void ButtonInteractive::OnPointerClickEvent() {
    if (m_IsReceiveRaycast && ClickEvent) ClickEvent();
}

void ButtonInteractive::EntryDisableState() {
    if (!m_IsReceiveRaycast) return;
    m_IsReceiveRaycast = false;
    Tint(m_DownAlpha);
    Sink(0.0f);
}

void ButtonInteractive::EntryEnableState() {
    if (m_IsReceiveRaycast) return;
    m_IsReceiveRaycast = true;
    Tint(m_IsHover ? m_HoverAlpha : m_NormalAlpha);
    Sink(m_IsHover ? 1.0f : 0.0f);
}

// Plays the exit itself when the button is switched off under the pointer, so the hover flag is
// cleared and ExitEvent listeners hear of it.
void ButtonInteractive::OnDisable() {
    if (m_IsHover && m_IsReceiveRaycast) OnPointerExitEvent();
}

void ButtonInteractiveSub::OnStart() {
    // The fallback target has to be set before the base OnStart, which records the rest place from
    // m_MoveTarget.
    if (!m_MoveTarget) m_MoveTarget = transform();
    ButtonInteractive::OnStart();
}

void ButtonInteractiveSub::OnPointerEnterEvent() {
    m_IsHover = true;
    Sink(1.0f);
}

void ButtonInteractiveSub::OnPointerExitEvent() {
    m_IsHover = false;
    Sink(0.0f);
}

void ButtonInteractiveSub::OnPointerDownEvent() {
    m_IsDown = true;
    Sink(0.5f);
}

// The release does nothing in this class, so the half sink of a press lasts until this click or an
// exit.
void ButtonInteractiveSub::OnPointerClickEvent() {
    if (ClickEvent) ClickEvent();
    Sink(0.0f);
}

}  // namespace dirudu
