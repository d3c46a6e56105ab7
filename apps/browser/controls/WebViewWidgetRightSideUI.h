#pragma once

#include <any>
#include <memory>
#include <string>

#include "apps/browser/WebBrowserState.h"
#include "engine/core/Ref.h"
#include "home/shell/window/WidgetComponentAdapter.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace dirudu {

class AppInfo;
class MXToggle;
class MXTweenButton;
class MessageHandler;
class WebViewFadeSearchPanelElement;
class WebViewSearchBar;
class WebViewStarButton;
class WidgetFadeMainBarElement;

// The panel at a web window's right edge in the waterfall state, in place of the bar and the bottom
// row: title and icon, an address field shown while pointed at, the star, the agent toggle, back,
// forward, refresh and the button that leaves the waterfall. It sends its controls' messages to the
// window's content and is driven by the content's setters. The fields are set by its template.
// Main thread.
class WebViewWidgetRightSideUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetRightSideUI";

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
    engine::Ref<MXTweenButton> m_BackBtn, m_ForwardBtn, m_RefreshBtn;

    // The entry of the window's content; none without either.
    std::shared_ptr<AppInfo> RelatedAppInfo() const;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    // Shows or hides the panel as a whole.
    void ShowContent(bool visible);
    void RefreshStar();
    void SetWidgetTitle(const std::string& title);
    void SetWidgetIcon(const engine::Ref<engine::Sprite>& sprite);
    engine::Ref<engine::Sprite> GetWidgetIcon() const;
    // Sets the toggle without sending a message.
    void SetUseMobileAgent(bool useMobileAgent);
    void SetBrowseMode(WebViewBrowseMode mode);
    void OnWebHomePageOpen();
    void OnWebHomePageClose();
    bool IsHomePageOpen() const { return m_IsHomePageOpen; }
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
    bool HasStar() const;

private:
    void SendMessage(const char* name, std::any body = {});
    void StarButton_OnClick();
    void SearchPanel_OnHover();
    void SearchPanel_OnOut();

    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
    bool m_IsHomePageOpen = false;
    bool m_Inited = false;
};

}  // namespace dirudu
