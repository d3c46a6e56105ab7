#include "apps/browser/controls/WebViewWidgetRightSideUI.h"

#include "apps/browser/controls/WebViewFadeSearchPanelElement.h"
#include "apps/browser/controls/WebViewSearchBar.h"
#include "apps/browser/controls/WebViewStarButton.h"
#include "apps/browser/controls/WebWindowParts.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/applist/AppInfo.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "home/shell/window/WidgetFadeMainBarElement.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"

namespace dirudu {

namespace {

void LowPulse() { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); }

}  // namespace

std::shared_ptr<AppInfo> WebViewWidgetRightSideUI::RelatedAppInfo() const {
    if (!m_RelatedWidget || !m_RelatedWidget->widgetContent) return nullptr;
    return m_RelatedWidget->widgetContent->RelatedAppInfo;
}

void WebViewWidgetRightSideUI::SendMessage(const char* name, std::any body) {
    if (m_WidgetContentHandler) m_WidgetContentHandler->SendMessage(name, std::move(body));
}

void WebViewWidgetRightSideUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
    RefreshStar();
    if (m_Inited) return;
    m_Inited = true;
    if (m_StarBtn) m_StarBtn->OnClick.Subscribe([this] { StarButton_OnClick(); });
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
    if (m_SearchPanelFadeElement) {
        m_SearchPanelFadeElement->OnHover.Subscribe([this] { SearchPanel_OnHover(); });
        m_SearchPanelFadeElement->OnOut.Subscribe([this] { SearchPanel_OnOut(); });
    }
    if (m_SearchBar) {
        m_SearchBar->OnSubmit.Subscribe([this](const std::string& text) { SendMessage(WebWindowMessages::EVENT_ON_SEARCH, text); });
        m_SearchBar->OnFocus.Subscribe([this] {
            if (m_MainBarFadeElement) m_MainBarFadeElement->SetInputFocused(true);
        });
        m_SearchBar->OnLostFocus.Subscribe([this] {
            if (m_MainBarFadeElement) m_MainBarFadeElement->SetInputFocused(false);
        });
    }
    if (m_MainBarFadeElement) m_MainBarFadeElement->widgetComponentAdapter = engine::Ref<WidgetComponentAdapter>(this);
    if (std::shared_ptr<AppInfo> entry = RelatedAppInfo()) {
        SetWidgetTitle(entry->label);
        engine::Ref<WebViewWidgetRightSideUI> self(this);
        entry->LoadWebViewSprite([self](const AppInfo::IconSprite& sprite) {
            if (self && sprite) self->SetWidgetIcon(sprite.Get());
        });
    }
}

void WebViewWidgetRightSideUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

bool WebViewWidgetRightSideUI::HasStar() const { return WebWindowParts::HasStar(RelatedAppInfo()); }

void WebViewWidgetRightSideUI::RefreshStar() {
    if (!m_StarBtn) return;
    if (HasStar())
        m_StarBtn->Star();
    else
        m_StarBtn->UnStar();
}

void WebViewWidgetRightSideUI::StarButton_OnClick() {
    if (!m_StarBtn) return;
    if (HasStar()) {
        SendMessage(WebWindowMessages::EVENT_ON_UNSTAR);
        m_StarBtn->UnStar();
    } else {
        SendMessage(WebWindowMessages::EVENT_ON_STAR);
        m_StarBtn->Star();
    }
}

void WebViewWidgetRightSideUI::SetWidgetTitle(const std::string& title) { WebWindowParts::FitTitle(m_WidgetTitleTxt, title); }

void WebViewWidgetRightSideUI::SetWidgetIcon(const engine::Ref<engine::Sprite>& sprite) { WebWindowParts::ShowIcon(m_IconImg, sprite); }

engine::Ref<engine::Sprite> WebViewWidgetRightSideUI::GetWidgetIcon() const { return m_IconImg ? m_IconImg->sprite() : nullptr; }

void WebViewWidgetRightSideUI::SetUseMobileAgent(bool useMobileAgent) {
    if (!m_UseMobileAgentTgl) return;
    m_UseMobileAgentTgl->RemoveAllListeners();
    m_UseMobileAgentTgl->SetIsOn(useMobileAgent);
    m_UseMobileAgentTgl->AddListener(
        [this](bool isOn) { SendMessage(WebWindowMessages::EVENT_ON_USE_MOBILE_AGENT_CHANGE, isOn); });
}

void WebViewWidgetRightSideUI::SetBrowseMode(WebViewBrowseMode mode) {
    if (m_IncognitoIconImg) m_IncognitoIconImg->sceneObject()->SetActive(mode == WebViewBrowseMode::Incognito);
}

void WebViewWidgetRightSideUI::OnWebHomePageOpen() {
    if (m_StarBtn) m_StarBtn->sceneObject()->SetActive(false);
    if (m_UseMobileAgentTgl) m_UseMobileAgentTgl->sceneObject()->SetActive(false);
    m_IsHomePageOpen = true;
}

void WebViewWidgetRightSideUI::OnWebHomePageClose() {
    if (m_StarBtn) m_StarBtn->sceneObject()->SetActive(true);
    if (m_UseMobileAgentTgl) m_UseMobileAgentTgl->sceneObject()->SetActive(true);
    m_IsHomePageOpen = false;
}

void WebViewWidgetRightSideUI::SearchPanel_OnHover() {
    if (m_WidgetTitleTxt) m_WidgetTitleTxt->sceneObject()->SetActive(false);
    if (m_IconImg && !m_IsHomePageOpen) m_IconImg->sceneObject()->SetActive(false);
    std::shared_ptr<AppInfo> entry = RelatedAppInfo();
    if (m_SearchBar) m_SearchBar->SetSearchText(entry ? entry->url : std::string());
}

void WebViewWidgetRightSideUI::SearchPanel_OnOut() {
    if (m_WidgetTitleTxt) m_WidgetTitleTxt->sceneObject()->SetActive(true);
    if (m_IconImg) m_IconImg->sceneObject()->SetActive(true);
    if (m_SearchBar) m_SearchBar->SetSearchText(m_WidgetTitleTxt ? m_WidgetTitleTxt->text() : std::string());
}

}  // namespace dirudu
