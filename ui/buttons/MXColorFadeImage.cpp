/*
 * Turns several hover flags into one reusable colour tween: Init builds it paused, and Update runs
 * it forward or backward only when the combined hover state changes. Until Init has found both the
 * item and an image, Update does nothing.
 */
#include "ui/buttons/MXColorFadeImage.h"

#include "engine/app/Debug.h"
#include "engine/ui/Image.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/UITweens.h"

namespace dirudu {

void MXColorFadeImage::Start() { Init(); }

void MXColorFadeImage::Init() {
    if (!m_InteractiveItem) {
        engine::Debug::LogError("InteractiveItem can not be null !");
        return;
    }
    m_Img = GetComponent<engine::Image>();
    if (!m_Img) return;
    m_Img->SetColor(colors.normalColor);
    m_ColorTween = tween::ColorTo(m_Img, colors.highlightedColor, colors.fadeDuration);
    // A tween killed on completion could not be played back when the hover ends.
    m_ColorTween.SetAutoKill(false).Pause();
    m_Inited = true;
}

void MXColorFadeImage::ChangeFadeState(bool isHighLight) {
    if (!m_ColorTween) return;
    if (isHighLight)
        m_ColorTween.PlayForward();
    else
        m_ColorTween.PlayBackwards();
}

void MXColorFadeImage::Update() {
    if (!m_Inited) return;
    for (const engine::Ref<ARInteractiveItem>& item : m_ExtraInteractiveItems) {
        if (!item || !item->IsHovering) continue;
        if (!m_IsHovering) {
            m_IsHovering = true;
            ChangeFadeState(true);
        }
        return;
    }
    const bool hovering = m_InteractiveItem && m_InteractiveItem->IsHovering;
    // Moving from an extra item straight to the main one leaves the state true, so the fade is not
    // started again.
    if (hovering == m_IsHovering) return;
    m_IsHovering = hovering;
    ChangeFadeState(hovering);
}

}  // namespace dirudu
