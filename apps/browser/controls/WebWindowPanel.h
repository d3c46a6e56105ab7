#pragma once

#include <any>
#include <memory>
#include <string>

#include "apps/browser/WebBrowserState.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace dirudu {

class AppInfo;
class MXToggle;
class MXTweenButton;
class MessageHandler;
class WebViewFadeSearchPanelElement;
class WebViewSearchBar;
class WebViewStarButton;
class WidgetFadeMainBarElement;

// What a web window's bar and its side panel do alike: the page's icon and title, an address
// field that shows the address while pointed at, the star, the mobile-agent toggle, the private
// mark and close. It sends its controls' messages to the window's content and is driven by the
// content's setters. The fields are set by the templates. Main thread.
class WebWindowPanel : public WidgetComponentAdapter {
public:
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<MXToggle> m_UseMobileAgentTgl;
    engine::Ref<engine::Text> m_WidgetTitleTxt;
    engine::Ref<engine::Image> m_IconImg;
    engine::Ref<engine::Image> m_IncognitoIconImg;
    engine::Ref<WidgetFadeMainBarElement> m_MainBarFadeElement;
    engine::Ref<WebViewFadeSearchPanelElement> m_SearchPanelFadeElement;
    engine::Ref<WebViewStarButton> m_StarBtn;
    engine::Ref<WebViewSearchBar> m_SearchBar;

    // The entry of the window's content; none without either.
    std::shared_ptr<AppInfo> RelatedAppInfo() const;

    // Shows or hides the panel as a whole.
    void ShowContent(bool visible);
    // The title fitted to the text's width, ending in ".." when shortened.
    void SetWidgetTitle(const std::string& title);
    // No sprite keeps the old one.
    void SetWidgetIcon(const engine::Ref<engine::Sprite>& sprite);
    engine::Ref<engine::Sprite> GetWidgetIcon() const;
    // The star's look from the bookmarks; sends nothing.
    void RefreshStar();
    void SetBrowseMode(WebViewBrowseMode mode);
    // Sets the toggle without sending a message.
    void SetUseMobileAgent(bool useMobileAgent);
    void OnWebHomePageOpen();
    void OnWebHomePageClose();
    bool IsHomePageOpen() const { return m_IsHomePageOpen; }
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
    // The bookmarks hold the page's address; false, logged, without an entry.
    bool HasStar() const;

protected:
    void SendMessage(const char* name, std::any body = {});
    // Once: the star, the address field and its fading panel.
    void SubscribeAddressParts();
    // The entry's icon once it has loaded, on this panel while it lives.
    void LoadEntryIcon();
    virtual void OnUseMobileAgentToggleChange(bool isOn);

    bool m_Inited = false;

private:
    void StarButton_OnClick();
    void SearchPanel_OnHover();
    void SearchPanel_OnOut();

    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
    bool m_IsHomePageOpen = false;
};

}  // namespace dirudu
