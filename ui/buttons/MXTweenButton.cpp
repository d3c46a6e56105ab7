/*
 * Each pointer handler lets the base item take the event first, then starts one tween in the
 * matching direction and returns true. The hover and press tweens are separate, so both can be
 * running at once.
 */
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void MXTweenButton::SetHoverTween(const tween::Tween& inTween) {
    m_HoverInTween = inTween;
    // A tween handed over in mid-hover is not started here; it first plays forward at the next
    // Hover.
    if (!IsHovering) ResetTween();
}

void MXTweenButton::SetPressTween(const tween::Tween& pressTween) { m_PressDownTween = pressTween; }

void MXTweenButton::ResetTween() {
    m_HoverInTween.PlayBackwards();
    m_PressDownTween.PlayBackwards();
}

bool MXTweenButton::Hover() {
    ARInteractiveItem::Hover();
    m_HoverInTween.PlayForward();
    return true;
}

bool MXTweenButton::Out() {
    ARInteractiveItem::Out();
    m_HoverInTween.PlayBackwards();
    return true;
}

bool MXTweenButton::Down() {
    ARInteractiveItem::Down();
    // Forward on every press, so that the effect plays again after each release.
    m_PressDownTween.PlayForward();
    return true;
}

bool MXTweenButton::Up() {
    ARInteractiveItem::Up();
    m_PressDownTween.PlayBackwards();
    return true;
}

}  // namespace dirudu
