/*
 * Turns an item's hover flag into a fade. Init prepares one reusable tween, and Update compares
 * the flag with the last value seen, so the tween is told to play only when the state changes.
 */
#include "ui/buttons/MXAlphaFadeUI.h"

#include "engine/app/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/UITweens.h"

namespace dirudu {

void MXAlphaFadeUI::Start() { Init(); }

void MXAlphaFadeUI::Init() {
    if (!m_InteractiveItem) {
        engine::Debug::LogError("InteractiveItem can not be null !");
        return;
    }
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    // Without a canvas group m_Inited stays false, and Update returns at once.
    if (!m_CanvasGroup) return;
    // Set before the tween plays, because the fade starts from the group's current alpha.
    m_CanvasGroup->SetAlpha(m_NormalAlpha);
    m_AlphaTween = tween::Fade(m_CanvasGroup, m_HighlightedAlpha, m_FadeDuration);
    m_AlphaTween.SetAutoKill(false).Pause();
    m_Inited = true;
}

void MXAlphaFadeUI::ChangeFadeState(bool isHighLight) {
    if (!m_AlphaTween) return;
    if (isHighLight)
        m_AlphaTween.PlayForward();
    else
        m_AlphaTween.PlayBackwards();
}

void MXAlphaFadeUI::Update() {
    if (!m_Inited || !m_InteractiveItem) return;
    if (m_InteractiveItem->IsHovering == m_IsHovering) return;
    m_IsHovering = m_InteractiveItem->IsHovering;
    ChangeFadeState(m_IsHovering);
}

}  // namespace dirudu
