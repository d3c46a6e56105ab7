#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "android/web/WebApplication2D.h"
#include "apps/browser/WebBrowserState.h"
#include "apps/share/engine/IVideoShareProvider.h"
#include "engine/core/Ref.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/window/WidgetContent.h"

namespace engine {
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

namespace dirudu {

class WebViewHistoryProxy;
class WebViewHomePageUI;
class WebViewWidgetBarUI;
class WebViewWidgetBottomUI;

// A browser window whose page runs in a web display of the phone's web service, its picture on
// the window as a 2D web application. It shows the home page while the entry has no address,
// relays title, icon and star to the bar, keeps the recently browsed pages (not in Incognito),
// answers its controls' and its page's messages, is the source a web share sends and reports the
// page analytics as the XR content does. The widget manager makes it for web entries while the
// debug setting "WebContentVirtualDisplay" is on. Main thread.
class WebViewWidgetContent : public WidgetContent, public MessageHandler::IHandler, public IVideoShareProvider {
public:
    static constexpr const char* BAR_RIGHT_ANCHOR = "WidgetBarUI/WidgetBarPanel/mainBar/barRightAnchor";
    static constexpr const char* SHARE_SHADER = "Shaders/Zelvo-Unlit-VideoTexture-Gamma";
    static constexpr float TakeSnapshotMinInterval = 1.0f;

    explicit WebViewWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~WebViewWidgetContent() override;

    float m_ScreenModelWidth = 0.0f;
    float m_ScreenModelHeight = 0.0f;
    WebViewBrowseMode CurrentBrowseMode = WebViewBrowseMode::Normal;
    bool IsDisplayUseMobileAgent = true;

    // None until the entry's display has arrived.
    const std::shared_ptr<WebApplication2D>& WebApplication() const { return m_MainApplication2D; }
    const std::shared_ptr<MessageHandler>& handler() const { return m_Handler; }
    const engine::Ref<WebViewHomePageUI>& homePage() const { return m_WebViewHomePageUI; }
    engine::Ref<WebViewWidgetBarUI> Bar() const;
    engine::Ref<WebViewWidgetBottomUI> Bottom() const;

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;

    void HandleMessage(MessageHandler::Message& message) override;
    engine::Ref<engine::Texture> GetShareTexture() override;
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) override;

    // The home page without an address, else a display asked for; the page loads when it arrives.
    void OpenWebView();
    void OpenHomePage();
    void CaculateWidgetSize(int appRotation);
    void OnWebViewDisplayAgentChange(bool useMobileAgent);
    // Places the application's picture on the window, turned by its rotation and flipped.
    void AddApplication2D(const std::shared_ptr<WebApplication2D>& app);
    // None within a second of the last attempt or without a flat page picture.
    engine::Ref<engine::Texture2D> TakeSnapshot();

private:
    void OnUpdateBrowseMode();
    void CheckDisplayAgent();
    void CreateWebViewHomePageUI();
    void CloseWebView();
    bool CheckAppInfoValid() const;

    void OnWebViewDisplayAdded(const std::any& sender, const EventCenter::Args& args);
    void OnWebViewDisplayRemoved(const std::any&, const EventCenter::Args&) {}
    void AppInfoProxy_OnAppInfoChanged(const std::any& sender, const EventCenter::Args& args);
    void OnAppPause(const std::any& sender, const EventCenter::Args& args);
    void Application_ReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void ListenToEvents(bool listen);

    void OnSearch(const std::string& url);
    void OnStar();
    void OnNewTab(const std::any& body);
    void OnShareRequest();
    void OnWebViewRecevieUrl(const std::string& url);
    void OnWebViewReceiveTitle(const std::string& url, const std::string& title);
    void OnReceivedIcon(const std::string& url, const std::shared_ptr<WebApplication2D::Favicon>& favicon);
    void OnWebViewPageLoaded();
    std::shared_ptr<WebViewHistoryProxy> GetWebViewHistoryProxy();

    bool IsIncognito() const { return CurrentBrowseMode == WebViewBrowseMode::Incognito; }
    void LogPageLoadEvent(const std::string& url, const std::string& lastUrl);
    void LogPageLeaveEvent(const std::string& lastUrl);
    void LogCloseEvent();

    engine::Ref<WebViewHomePageUI> m_WebViewHomePageUI;
    std::shared_ptr<WebApplication2D> m_MainApplication2D;
    engine::Ref<engine::Sprite> m_IconSprite;
    AppInfo::IconSprite m_ResourceIcon;
    std::shared_ptr<MessageHandler> m_Handler;
    std::optional<std::int64_t> m_PageLoadEventTime;
    std::int64_t m_WidgetOpenEventTime = 0;
    bool m_IsCloseEventLogged = false;
    bool m_Listening = false;
    // Far enough back that the first snapshot is taken.
    float m_LastSnapshotTime = -1.0e9f;
    std::shared_ptr<WebViewHistoryProxy> m_WebViewHistoryProxy;
    static inline engine::Ref<engine::Material> m_VODodIvorMat;
};

}  // namespace dirudu
