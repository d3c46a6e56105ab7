/*
 * Passes clicks of the tween button on the same object on as its own OnClick and shows a tip while
 * the laser is on it. A click changes nothing here: the listener calls Star or UnStar, as
 * WebWindowPanel does. The sprite on the icon is the only record of the state; IsStarred reads it
 * back and RefreshTip words the tip from it.
 */
#include "apps/browser/controls/WebViewStarButton.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void WebViewStarButton::Start() {
    m_Button = GetComponent<MXTweenButton>();
    if (!m_Button) return;
    m_ClickToken = m_Button->OnClick.Subscribe([this] { OnClick.Invoke(); });
    m_HoverToken = m_Button->OnHover.Subscribe([this] { OnHover(); });
    m_OutToken = m_Button->OnOut.Subscribe([this] { OnOut(); });
}

void WebViewStarButton::OnDestroy() {
    if (!m_Button) return;
    m_Button->OnClick.Unsubscribe(m_ClickToken);
    m_Button->OnHover.Unsubscribe(m_HoverToken);
    m_Button->OnOut.Unsubscribe(m_OutToken);
}

void WebViewStarButton::OnHover() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
    if (!m_TipText) return;
    m_TipText->sceneObject()->SetActive(true);
    RefreshTip();
}

void WebViewStarButton::OnOut() {
    if (m_TipText) m_TipText->sceneObject()->SetActive(false);
}

// Compares sprites by identity. The check of m_StarSprite keeps an icon without a sprite from
// counting as starred when the star sprite is missing too.
bool WebViewStarButton::IsStarred() const { return m_Icon && m_StarSprite && m_Icon->sprite().Get() == m_StarSprite.Get(); }

void WebViewStarButton::Star() {
    if (m_Icon) m_Icon->SetSprite(m_StarSprite);
    RefreshTip();
}

void WebViewStarButton::UnStar() {
    if (m_Icon) m_Icon->SetSprite(m_UnStarSprite);
    RefreshTip();
}

void WebViewStarButton::RefreshTip() {
    if (m_TipText) m_TipText->SetText(Localization::GetText(IsStarred() ? "web_bookmark_button_tip_2" : "web_bookmark_button_tip_1"));
}

}  // namespace dirudu
