/*
 * Sets up the side panel on top of WebWindowPanel, which supplies the message sending, the star,
 * the address field, the title and the icon. Each Init shows the panel and refreshes the star; the
 * wiring, title and first icon load belong to the first call only.
 */
#include "apps/browser/controls/WebViewWidgetRightSideUI.h"

#include <utility>

#include "apps/browser/window/WebWindowMessages.h"
#include "framework/applist/AppInfo.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

void LowPulse() { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); }

}  // namespace

void WebViewWidgetRightSideUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
    RefreshStar();
    if (m_Inited) return;
    m_Inited = true;
    // The close button leaves the waterfall here and does not close the window. A button the
    // template leaves unset is skipped.
    const std::pair<engine::Ref<MXTweenButton>, const char*> buttons[] = {
        {m_CloseBtn, WebWindowMessages::EVENT_EXIT_WATERFALL_STATE},
        {m_BackBtn, WebWindowMessages::EVENT_ON_BACK},
        {m_ForwardBtn, WebWindowMessages::EVENT_ON_FORWARD},
        {m_RefreshBtn, WebWindowMessages::EVENT_ON_REFRESH},
    };
    for (const auto& [button, message] : buttons) {
        if (!button) continue;
        button->OnClick.Subscribe([this, name = message] { SendMessage(name); });
        button->OnHover.Subscribe(&LowPulse);
    }
    SubscribeAddressParts();
    // Without an entry the title stays as it is until the content sets one.
    if (std::shared_ptr<AppInfo> entry = RelatedAppInfo()) SetWidgetTitle(entry->label);
    LoadEntryIcon();
}

}  // namespace dirudu
