/*
 * Turns what the wearer does with the star, address field and agent toggle into messages for the
 * window's content, and offers setters through which the content drives the same controls. A
 * subclass's Init calls SubscribeAddressParts once, after which the callbacks run the panel. The
 * page's entry is looked up through the related widget each time it is needed, not stored, so
 * address and star follow the entry the content holds at that moment.
 */
#include "apps/browser/controls/WebWindowPanel.h"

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
#include "ui/components/MXToggle.h"

namespace dirudu {

// Null is a normal answer, so callers must test it.
std::shared_ptr<AppInfo> WebWindowPanel::RelatedAppInfo() const {
    if (!m_RelatedWidget || !m_RelatedWidget->widgetContent) return nullptr;
    return m_RelatedWidget->widgetContent->RelatedAppInfo;
}

void WebWindowPanel::SendMessage(const char* name, std::any body) {
    if (m_WidgetContentHandler) m_WidgetContentHandler->SendMessage(name, std::move(body));
}

// Has no guard of its own: the caller runs it behind m_Inited. A second call would send each
// search twice and handle each star click twice.
void WebWindowPanel::SubscribeAddressParts() {
    if (m_StarBtn) m_StarBtn->OnClick.Subscribe([this] { StarButton_OnClick(); });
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
    // Gives the fade element a way back to this panel.
    if (m_MainBarFadeElement) m_MainBarFadeElement->widgetComponentAdapter = engine::Ref<WidgetComponentAdapter>(this);
}

void WebWindowPanel::LoadEntryIcon() {
    std::shared_ptr<AppInfo> entry = RelatedAppInfo();
    if (!entry) return;
    // The icon may arrive after the panel is gone, so the callback tests this reference instead of
    // using a bare this. An empty sprite leaves the current icon in place.
    engine::Ref<WebWindowPanel> self(this);
    entry->LoadWebViewSprite([self](const AppInfo::IconSprite& sprite) {
        if (self && sprite) self->SetWidgetIcon(sprite.Get());
    });
}

void WebWindowPanel::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

void WebWindowPanel::SetWidgetTitle(const std::string& title) { WebWindowParts::FitTitle(m_WidgetTitleTxt, title); }

void WebWindowPanel::SetWidgetIcon(const engine::Ref<engine::Sprite>& sprite) { WebWindowParts::ShowIcon(m_IconImg, sprite); }

engine::Ref<engine::Sprite> WebWindowPanel::GetWidgetIcon() const { return m_IconImg ? m_IconImg->sprite() : nullptr; }

bool WebWindowPanel::HasStar() const { return WebWindowParts::HasStar(RelatedAppInfo()); }

void WebWindowPanel::RefreshStar() {
    if (!m_StarBtn) return;
    if (HasStar())
        m_StarBtn->Star();
    else
        m_StarBtn->UnStar();
}

void WebWindowPanel::SetBrowseMode(WebViewBrowseMode mode) {
    if (m_IncognitoIconImg) m_IncognitoIconImg->sceneObject()->SetActive(mode == WebViewBrowseMode::Incognito);
}

void WebWindowPanel::SetUseMobileAgent(bool useMobileAgent) {
    if (!m_UseMobileAgentTgl) return;
    // Listeners come off before the value is set, or the content's own change would be sent back
    // to it as if the wearer had made it. Adding the listener afterwards also means that the first
    // call is what connects the toggle.
    m_UseMobileAgentTgl->RemoveAllListeners();
    m_UseMobileAgentTgl->SetIsOn(useMobileAgent);
    m_UseMobileAgentTgl->AddListener([this](bool isOn) { OnUseMobileAgentToggleChange(isOn); });
}

void WebWindowPanel::OnUseMobileAgentToggleChange(bool isOn) {
    SendMessage(WebWindowMessages::EVENT_ON_USE_MOBILE_AGENT_CHANGE, isOn);
}

void WebWindowPanel::OnWebHomePageOpen() {
    if (m_StarBtn) m_StarBtn->sceneObject()->SetActive(false);
    if (m_UseMobileAgentTgl) m_UseMobileAgentTgl->sceneObject()->SetActive(false);
    // Read by SearchPanel_OnHover, which leaves the icon visible while the home page is open.
    m_IsHomePageOpen = true;
}

void WebWindowPanel::OnWebHomePageClose() {
    if (m_StarBtn) m_StarBtn->sceneObject()->SetActive(true);
    if (m_UseMobileAgentTgl) m_UseMobileAgentTgl->sceneObject()->SetActive(true);
    m_IsHomePageOpen = false;
}

void WebWindowPanel::StarButton_OnClick() {
    if (!m_StarBtn) return;
    // The bookmarks decide, not the button's look, and they are asked before the message goes out
    // because handling it may change them. The look is then set directly without asking again: a
    // bookmarked page sends EVENT_ON_UNSTAR and turns plain.
    if (HasStar()) {
        SendMessage(WebWindowMessages::EVENT_ON_UNSTAR);
        m_StarBtn->UnStar();
    } else {
        SendMessage(WebWindowMessages::EVENT_ON_STAR);
        m_StarBtn->Star();
    }
}

void WebWindowPanel::SearchPanel_OnHover() {
    if (m_WidgetTitleTxt) m_WidgetTitleTxt->sceneObject()->SetActive(false);
    if (m_IconImg && !m_IsHomePageOpen) m_IconImg->sceneObject()->SetActive(false);
    std::shared_ptr<AppInfo> entry = RelatedAppInfo();
    // Puts the address in the field in place of the title; without an entry the field is emptied.
    if (m_SearchBar) m_SearchBar->SetSearchText(entry ? entry->url : std::string());
}

void WebWindowPanel::SearchPanel_OnOut() {
    if (m_WidgetTitleTxt) m_WidgetTitleTxt->sceneObject()->SetActive(true);
    if (m_IconImg) m_IconImg->sceneObject()->SetActive(true);
    // Takes the text as the title shows it, so a shortened title appears shortened here too.
    if (m_SearchBar) m_SearchBar->SetSearchText(m_WidgetTitleTxt ? m_WidgetTitleTxt->text() : std::string());
}

}  // namespace dirudu
