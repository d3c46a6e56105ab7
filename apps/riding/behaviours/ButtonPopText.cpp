/*
 * Fades a text from the enter and exit events of the ButtonInteractive on the same object. Both
 * directions share one tween slot, so a quick return turns the fade around, and m_IsHover is set
 * first because the end of a fade-out reads it.
 */
#include "apps/riding/behaviours/ButtonPopText.h"

#include "apps/riding/behaviours/ButtonInteractive.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tween/UITweens.h"

namespace dirudu {

void ButtonPopText::Start() {
    m_ButtonInteractive = GetComponent<ButtonInteractive>();
    if (!m_ButtonInteractive) return;
    // Each event holds a single function, so this assignment replaces a handler set earlier.
    m_ButtonInteractive->EnterEvent = [this] { Enter(); };
    m_ButtonInteractive->ExitEvent = [this] { Exit(); };
}

void ButtonPopText::Enter() {
    m_IsHover = true;
    if (!m_PopText) return;
    m_PopText->sceneObject()->SetActive(true);
    m_Fade.Kill();
    m_Fade = tween::Fade(engine::Ref<engine::Graphic>(m_PopText), 1.0f, m_PopDuration);
    if (EnterAction) EnterAction();
}

void ButtonPopText::Exit() {
    m_IsHover = false;
    if (!m_PopText) return;
    m_PopText->sceneObject()->SetActive(true);
    m_Fade.Kill();
    engine::Ref<ButtonPopText> self(this);
    m_Fade = tween::Fade(engine::Ref<engine::Graphic>(m_PopText), 0.0f, m_PopDuration).OnComplete([self] {
        if (!self || self->m_IsHover || !self->m_PopText) return;
        self->m_PopText->sceneObject()->SetActive(false);
        if (self->ExitAction) self->ExitAction();
    });
}

void ButtonPopText::OnDisable() {
    // If the button's own OnDisable has already caused an Exit, the flag is down and nothing runs
    // twice.
    if (m_IsHover) Exit();
}

}  // namespace dirudu
