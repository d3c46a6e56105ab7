#pragma once

#include <memory>
#include <string>

#include "apps/browser/WebBrowserState.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "tween/Tween.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace dirudu {

class AppInfo;
class MXToggle;
class MXTweenButton;
class MessageHandler;
class ShareTipDotUI;
class WebViewFadeSearchPanelElement;
class WebViewSearchBar;
class WebViewStarButton;
class WidgetFadeMainBarElement;

// The bar along a web window's top edge: the page's icon and title, an address field that shows
// the address while pointed at, the star, the mobile-agent toggle, the private mark, move and
// close, the surround layout's maximise toggle, a menu with scan and download, and the share dot.
// It sends its controls' messages to the window's content and is driven by the content's setters.
// The fields are set by its template. Main thread.
class WebViewWidgetBarUI : public WidgetComponentAdapter {
public:
    static constexpr const char* TEMPLATE = "WebView/WebView_WidgetBarUI";
    static constexpr const char* OBJECT_NAME = "WebView_WidgetBarUI";
    static constexpr float MAX_SCALE = 1.2f;
    static constexpr float MAX_DURATION = 0.3f;
    static constexpr float MAX_FORWARD = -0.3f;

    engine::Ref<engine::Transform> m_Content;
    engine::Ref<MXTweenButton> m_MoveBtn, m_CloseBtn;
    engine::Ref<MXToggle> m_UseMobileAgentTgl;
    engine::Ref<engine::Text> m_WidgetTitleTxt;
    engine::Ref<engine::Image> m_IconImg;
    engine::Ref<engine::Image> m_IncognitoIconImg;
    engine::Ref<WidgetFadeMainBarElement> m_MainBarFadeElement;
    engine::Ref<WebViewFadeSearchPanelElement> m_SearchPanelFadeElement;
    engine::Ref<WebViewStarButton> m_StarBtn;
    engine::Ref<WebViewSearchBar> m_SearchBar;
    engine::Ref<ShareTipDotUI> shareTipDotUI;
    engine::Ref<MXToggle> minMaxToggle;
    engine::Ref<engine::Text> txtDrag;
    engine::Ref<MXTweenButton> menuBtn;
    engine::Ref<engine::SceneObject> downMenu;
    engine::Ref<MXTweenButton> downloadBtn, scanBtn;

    // The entry of the window's content; none without either.
    std::shared_ptr<AppInfo> RelatedAppInfo() const;

    void Init(const engine::Ref<MovableWidget>& widget) override;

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
    void ShowContent(bool visible);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
    // The share side marks a shared window.
    void ShareTipState(bool state);
    void TriggerCloseButtonClick();
    // The bookmarks hold the page's address; false, logged, without an entry.
    bool HasStar() const;
    // The bar's width in metres, as its window's page.
    void SetBarWidth(float width);

    void OnDestroy() override;

private:
    void SendMessage(const char* name, std::any body = {});
    void StarButton_OnClick();
    void SearchPanel_OnHover();
    void SearchPanel_OnOut();
    void SearchBar_OnFocus();
    void SearchBar_OnLostFocus();
    void SearchBar_OnSubmit(const std::string& text);
    void OnUseMobileAgentToggleChange(bool isOn);
    void MenuBtnOnClick();
    void DownloadBtnOnClick();
    void ScanBtnOnClick();
    void OnMoveButtonDown();
    void OnMoveButtonClick();
    void OnCloseButtonClick();
    void OnCloseButtonHover();
    void OnMinMaxChange(bool isOn);
    void BackToNormalFromMax();
    void OnMaxMinHide(const std::any& sender, const EventCenter::Args& args);
    void OnMaxMinShow(const std::any& sender, const EventCenter::Args& args);
    void OnBackFromMax(const std::any& sender, const EventCenter::Args& args);
    void OnWebModeChange(const std::any& sender, const EventCenter::Args& args);
    void ListenToBus(bool listen);

    std::shared_ptr<MessageHandler> m_WidgetContentHandler;
    bool m_IsHomePageOpen = false;
    bool m_Listening = false;
    bool m_Inited = false;
    tween::Tween m_MaxScaleTween, m_MaxMoveTween;
};

}  // namespace dirudu
