/*
 * Turns a click on the button into a new-tab message carrying the normal browse mode and the
 * button's position.
 */
#include "apps/browser/controls/WebViewRightAddUI.h"

#include "apps/browser/window/WebWindowMessages.h"
#include "engine/core/Transform.h"
#include "framework/messages/MessageHandler.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void WebViewRightAddUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    // The base binding runs on every call, but the button is subscribed once. Without a button
    // m_Inited stays false, so a later Init can still bind it.
    if (m_Inited || !m_NewtabBtn) return;
    m_Inited = true;
    m_NewtabBtn->OnClick.Subscribe([this] {
        if (m_WidgetMessageHandler)
            m_WidgetMessageHandler->SendMessage(
                WebWindowMessages::EVENT_ON_NEWTAB,
                WebWindowMessages::NewTabRequest{WebViewBrowseMode::Normal, m_NewtabBtn->transform()->position()});
    });
    m_NewtabBtn->OnHover.Subscribe([] { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); });
}

}  // namespace dirudu
