#pragma once

#include <any>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/WebBrowserState.h"
#include "apps/browser/window/BrowserMainInfo.h"
#include "apps/share/engine/IVideoShareProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/window/IWidgetLayoutTarget.h"
#include "home/shell/window/WidgetContent.h"

namespace engine {
class Material;
class SceneObject;
class Sprite;
class Texture2D;
}  // namespace engine

namespace dirudu {

class WebViewHistoryProxy;
class WebViewHomePageUI;
class WebViewWidgetBarUI;
class WebViewWidgetBottomUI;
class WebViewWidgetRightSideUI;

// What a browser window shows: its web view, sized from the page's pixels, or its home page while
// the entry has no address. It relays the page's title, icon and star to the window's bar, keeps
// the recently browsed pages and their snapshots (not in Incognito), answers its controls'
// messages, is the source a web share sends, follows the browser's arrangement and reports the
// page analytics. Main thread; the web view's native-creation callback alone comes on the
// Android main thread and only queues its event for the main thread.
class VODodIvorWidgetContent : public WidgetContent,
                               public MessageHandler::IHandler,
                               public VODodIvor::IWebViewClient,
                               public VODodIvor::IWebChromeClient,
                               public IWidgetLayoutTarget,
                               public IVideoShareProvider {
public:
    static constexpr const char* BAR_RIGHT_ANCHOR = "WidgetBarUI/WidgetBarPanel/mainBar/barRightAnchor";
    static constexpr const char* SHARE_SHADER = "Shaders/Zelvo-Unlit-VideoTexture-Gamma";
    static constexpr float k_TakeSnapshotMinInterval = 1.0f;

    explicit VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~VODodIvorWidgetContent() override;

    // Metres added around the page to make the window.
    engine::Vector3 m_AppOutsideSize{0.12f, 0.19f, 0.15f};
    float m_ScreenModelWidth = 0.0f;
    float m_ScreenModelHeight = 0.0f;
    WebViewBrowseMode CurrentBrowseMode = WebViewBrowseMode::Normal;
    bool IsDisplayUseMobileAgent = true;
    engine::Ref<engine::Texture2D> LastSnapshotTexture;

    engine::Event<const std::string&> OnUIEvent_TitleChange;
    engine::Event<const engine::Ref<engine::Sprite>&> OnUIEvent_IconChange;
    engine::Event<const engine::Ref<engine::Texture2D>&> OnUIEvent_SnapshotChange;

    // None until the first address loads.
    const engine::Ref<VODodIvor>& voDodIvor() const { return m_WebView; }
    // The channel the window's controls and home page send through.
    const std::shared_ptr<MessageHandler>& handler() const { return m_Handler; }
    // The browser home page shown while the entry has no address; none before the first, taken
    // from the shared pool and given back when the window closes.
    const engine::Ref<WebViewHomePageUI>& homePage() const { return m_WebViewHomePageUI; }

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;

    void HandleMessage(MessageHandler::Message& message) override;
    void OnPageStarted() override;
    void OnPageFinished() override;
    void OnReceivedIcon(const std::string& url, const WebViewFavicon& favicon) override;
    void OnReceivedTitle(const std::string& url, const std::string& title) override;
    void OnLayout() override {}
    engine::Ref<engine::Texture> GetShareTexture() override;
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) override;
    bool ShowsWebView(const std::any& closedWebView) const override;
    bool ShowsWebViewContainer(const phone::JavaObject& container) const override;

    // The home page without an address, else the address.
    void OpenWebView();
    // Decides the agent from the address once, then loads it; a scanned address arrives here too.
    void OpenWebViewByUrl(const std::string& url);
    void OpenHomePage();
    // Keeps the current agent; an empty address does nothing.
    void LoadWebView(const std::string& url);
    void OnWebViewDisplayAgentChange(bool useMobileAgent);
    void OnAdaptToWebBrowser(const BrowserMainInfo& browserMainInfo);
    void CaculateWidgetSize(int appRotation);
    // The snapshot of the page, at most one a second (the last one in between); none without a
    // flat page.
    engine::Ref<engine::Texture2D> TakeSnapshot();

    engine::Ref<WebViewWidgetBarUI> Bar() const;
    engine::Ref<WebViewWidgetBottomUI> Bottom() const;
    engine::Ref<WebViewWidgetRightSideUI> RightSide() const;

private:
    void OnUpdateBrowseMode();
    void OnUpdateDisplayAgent();
    // While held in the surround state the whole ring moves with the window.
    void MoveAllWebToThis();
    void AllWebLeaveThis();
    void CreateWebView();
    void CreateWebViewHomePageUI();
    void UpdateWebViewShape();
    void SetWebViewRootSize(float width, float height);
    void ComputeScreenModelSize();
    void CloseWebView();

    void OnWebViewRecevieUrl(const std::string& url);
    void OnWebViewReceiveTitle(const std::string& url, const std::string& title);
    void OnWebViewPageLoaded();
    engine::Ref<engine::Sprite> GetFaviconFromResources(const std::string& url);
    std::shared_ptr<WebViewHistoryProxy> GetWebViewHistoryProxy();

    void UIRefreshStar();
    void UISetTitle(const std::string& title);
    void UISetIcon(const engine::Ref<engine::Sprite>& sprite);
    void UISetUseMobileAgent();
    void UIOnWebHomePageOpen();
    void UIOnWebHomePageClose();

    void OnSearch(const std::string& url);
    void OnStar();
    void OnNewTab(const std::any& body);
    void OnExitWaterfall();
    void OnShareRequest();

    void OnFrameInfoChanged(const std::any& sender, const EventCenter::Args& args);
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void OnMeshShapeUpdate(const std::any& sender, const EventCenter::Args& args);
    void ListenToEvents(bool listen);

    bool IsIncognito() const { return CurrentBrowseMode == WebViewBrowseMode::Incognito; }
    // The page events' bundle: package and scope, and the address's parts outside Incognito.
    void LogPageLoadEvent(const std::string& url, const std::string& lastUrl);
    void LogPageLeaveEvent(const std::string& lastUrl);
    void LogCloseEvent();
    void LogPageRefreshEvent(const std::string& resolvedUrl);
    // The address for the log; "(private)" in Incognito.
    std::string LoggedUrl(const std::string& url) const;

    engine::Ref<VODodIvor> m_WebView;
    engine::Ref<engine::Sprite> m_IconSprite;
    AppInfo::IconSprite m_ResourceIcon;
    std::shared_ptr<MessageHandler> m_Handler;
    // The address last handed to the black-list check.
    std::string m_ValidatedUrl;
    engine::Ref<WebViewHomePageUI> m_WebViewHomePageUI;
    std::optional<std::int64_t> m_PageLoadEventTime;
    std::int64_t m_WidgetOpenEventTime = 0;
    bool m_IsCloseEventLogged = false;
    bool m_Listening = false;
    std::shared_ptr<WebViewHistoryProxy> m_WebViewHistoryProxy;
    // Far enough back that the first snapshot is taken.
    float m_LastSnapshotTime = -1.0e9f;
    static inline engine::Ref<engine::Material> m_VODodIvorMat;
};

}  // namespace dirudu
