/*
 * Connects a window's title bar buttons to callbacks set from outside, shows a hint while the
 * pointer is on a button, and writes the title. Start subscribes to the button events and records
 * each subscription; OnDestroy goes through these records to undo them.
 */
#include "apps/media/vod/VodMoveWidgetBarUIView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/TextUtility.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

// Lets the callers pass references that are not set or whose object is already gone.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void VodMoveWidgetBarUIView::Start() {
    ShowViewBarUI(true);
    // Both hints start hidden, as they are shown only between OnHover and OnOut.
    Show(m_BlackBtnTipObj, false);
    Show(m_CloseBtnTipObj, false);
    engine::Ref<VodMoveWidgetBarUIView> self(this);
    // Takes the event as a pointer to member, so one helper serves OnClick, OnHover, OnOut and
    // OnDown, and the record holds all that Unsubscribe needs: button, event and token.
    auto bind = [this](const engine::Ref<MXTweenButton>& button, engine::Event<> MXTweenButton::*event,
                       std::function<void()> handler) {
        if (button) m_Bindings.push_back({button, event, ((*button).*event).Subscribe(std::move(handler))});
    };
    if (m_CloseBtn) {
        bind(m_CloseBtn, &MXTweenButton::OnClick, [self] {
            // The action is read at the moment of the click, so it may be set or replaced after
            // Start; with none set the click does nothing.
            if (self && self->m_CloseBtnAction) self->m_CloseBtnAction();
        });
        bind(m_CloseBtn, &MXTweenButton::OnHover, [self] {
            if (self) Show(self->m_CloseBtnTipObj, true);
        });
        bind(m_CloseBtn, &MXTweenButton::OnOut, [self] {
            if (self) Show(self->m_CloseBtnTipObj, false);
        });
    }
    if (m_BlackBtn) {
        bind(m_BlackBtn, &MXTweenButton::OnClick, [self] {
            if (self && self->m_BlackBtnAction) self->m_BlackBtnAction();
        });
        bind(m_BlackBtn, &MXTweenButton::OnHover, [self] {
            if (self) Show(self->m_BlackBtnTipObj, true);
        });
        bind(m_BlackBtn, &MXTweenButton::OnOut, [self] {
            if (self) Show(self->m_BlackBtnTipObj, false);
        });
    }
    if (m_MoveBtn) {
        // The common design picks the window up as soon as the button is pressed down, the other
        // one on a completed click.
        engine::Event<> MXTweenButton::*event = AppSettings::UseCommonDesign() ? &MXTweenButton::OnDown : &MXTweenButton::OnClick;
        bind(m_MoveBtn, event, [self] {
            if (self && self->m_InterItem) self->m_InterItem->TriggerAutoSelect();
        });
    }
}

void VodMoveWidgetBarUIView::OnDestroy() {
    for (const Binding& binding : m_Bindings)
        if (binding.button) ((*binding.button).*binding.event).Unsubscribe(binding.token);
    m_Bindings.clear();
}

void VodMoveWidgetBarUIView::ShowViewBarUI(bool isShow) { Show(m_ViewBarUIRoot, isShow); }

void VodMoveWidgetBarUIView::SetWidgetTitle(const std::string& title) {
    // Stored uncut and before the check, so WidgetTitle returns the full title even if there is no
    // text to show it.
    m_Title = title;
    if (!m_WidgetTitleText) return;
    const engine::Ref<engine::RectTransform> rect = m_WidgetTitleText->rectTransform();
    // The width is read on each call, so the cut fits the text's size at that time; without a rect
    // it is 0.
    TextUtility::AdjustDisplayText(m_WidgetTitleText, title, rect ? rect->rect().width : 0.0f);
}

// The two flags are independent: either button, both or none can be shown.
void VodMoveWidgetBarUIView::SetBtnState(bool isBlack, bool isClose) {
    if (m_BlackBtn) m_BlackBtn->sceneObject()->SetActive(isBlack);
    if (m_CloseBtn) m_CloseBtn->sceneObject()->SetActive(isClose);
}

}  // namespace dirudu
