/*
 * Small behaviours for parts of the guide templates: relaying an item's events to assignable
 * handlers, recolouring a text on hover, and showing localized text by key. The event handlers
 * hold a Ref to their component and test it before use. The tip window's two ways in, a new key
 * and a new language, both end in Onlocalization.
 */
#include "home/dialogs/tutorial/GuidePieces.h"

#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void TARInteractiveItem::Awake() {
    ARInteractiveItem::Awake();
    engine::Ref<TARInteractiveItem> self(this);
    // The handler field is read when the event fires, not here, so an owner may set or replace it
    // after Awake; an unset one is skipped.
    const auto raise = [self](ItemAction TARInteractiveItem::*action) {
        return [self, action] {
            if (self && (self.Get()->*action)) (self.Get()->*action)(*self.Get());
        };
    };
    OnClick.Subscribe(raise(&TARInteractiveItem::OnItemClick));
    OnHover.Subscribe(raise(&TARInteractiveItem::OnItemHover));
    OnOut.Subscribe(raise(&TARInteractiveItem::OnItemOut));
}

void ExitBtnView::OnEnable() {
    if (!m_ArInter || m_Subscribed) return;
    engine::Ref<ExitBtnView> self(this);
    m_HoverToken = m_ArInter->OnHover.Subscribe([self] {
        if (self && self->m_Text) self->m_Text->SetColor(engine::Color(1, 1, 1, 1));
    });
    m_OutToken = m_ArInter->OnOut.Subscribe([self] {
        if (self && self->m_Text) self->m_Text->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    });
    // Keeps a repeated enable from subscribing twice, which would lose the first pair of tokens.
    m_Subscribed = true;
}

void ExitBtnView::OnDisable() {
    if (!m_Subscribed) return;
    if (m_ArInter) {
        m_ArInter->OnHover.Unsubscribe(m_HoverToken);
        m_ArInter->OnOut.Unsubscribe(m_OutToken);
    }
    m_Subscribed = false;
}

void PhoneMoveTipsEvents::SetText(const std::string& key) {
    if (m_TextMesh) m_TextMesh->SetText(Localization::GetText(key));
}

void TipGuideWindowGuide::OnEnable() {
    ZVInput::SetLaserVisualActive(true);
    TutorialPhoneViewHelper::Instance().SetPhoneViewState(PhoneState::None);
    Localization::AddTarget(this);
}

void TipGuideWindowGuide::OnDisable() { Localization::RemoveTarget(this); }

void TipGuideWindowGuide::SetTarget(const std::string& tipStr) {
    m_Key = tipStr;
    // Without this reset, a new key in an unchanged language would be stopped by the language
    // check.
    m_CurrentLanguageType.reset();
    Onlocalization();
}

void TipGuideWindowGuide::Onlocalization() {
    const std::string& language = Localization::CurrentLanguageType();
    if (m_CurrentLanguageType == language) return;
    m_CurrentLanguageType = language;
    if (!m_Text || m_Key.empty()) return;
    const std::string& text = Localization::GetText(m_Key);
    if (!text.empty()) m_Text->SetText(text);
}

}  // namespace dirudu
