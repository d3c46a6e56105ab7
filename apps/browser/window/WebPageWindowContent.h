#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "apps/browser/WebBrowserState.h"
#include "apps/share/engine/IVideoShareProvider.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

class WebViewHistoryProxy;
class WebViewHomePageUI;
class WebViewWidgetBarUI;
class WebViewWidgetBottomUI;
class WebViewWidgetRightSideUI;

// What a browser window does whichever way its page is drawn: its size from the entry, the home
// page while the entry has no address, the relays of title, icon, star and agent to the window's
// bar (and side panel where it has one), the recently browsed pages (not in Incognito), the
// controls' messages that do not touch the page itself, the web share and the page analytics.
// Main thread.
class WebPageWindowContent : public WidgetContent, public MessageHandler::IHandler, public IVideoShareProvider {
public:
    static constexpr const char* BAR_RIGHT_ANCHOR = "WidgetBarUI/WidgetBarPanel/mainBar/barRightAnchor";
    static constexpr const char* SHARE_SHADER = "Shaders/Zelvo-Unlit-VideoTexture-Gamma";

    float m_ScreenModelWidth = 0.0f;
    float m_ScreenModelHeight = 0.0f;
    WebViewBrowseMode CurrentBrowseMode = WebViewBrowseMode::Normal;
    bool IsDisplayUseMobileAgent = true;

    // The channel the window's controls and home page send through.
    const std::shared_ptr<MessageHandler>& handler() const { return m_Handler; }
    // The browser home page shown while the entry has no address; none before the first, taken
    // from the shared pool and given back when the window closes.
    const engine::Ref<WebViewHomePageUI>& homePage() const { return m_WebViewHomePageUI; }
    engine::Ref<WebViewWidgetBarUI> Bar() const;
    engine::Ref<WebViewWidgetBottomUI> Bottom() const;

    void OpenHomePage();
    virtual void OnWebViewDisplayAgentChange(bool useMobileAgent) = 0;
    virtual engine::Ref<engine::Texture2D> TakeSnapshot() = 0;
    bool CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) override;

protected:
    // logTag opens the window's own log lines, e.g. "[WebViewWidgetContent] ".
    WebPageWindowContent(std::shared_ptr<AppInfo> appInfo, const char* logTag);

    engine::Ref<WebViewWidgetRightSideUI> RightSide() const;

    // None while the page is not there.
    virtual std::optional<std::string> PageTitle() const = 0;
    virtual void OnSearch(const std::string& url) = 0;
    virtual void OnWebViewRecevieUrl(const std::string& url) = 0;
    virtual void ListenToEvents(bool listen) = 0;
    // The snapshot the last loaded page was recorded with.
    virtual void OnPageSnapshot(const engine::Ref<engine::Texture2D>&) {}

    // The width follows the entry's pixels at the entry's screen height.
    void ComputeScreenModelSize();
    void SetBarAndBottomFactories(const engine::Ref<MovableWidget>& widget);
    // The page's size turned by its rotation, with margin metres around it.
    void SizeWindow(int appRotation, const engine::Vector3& margin);
    // Checks the bar, listens and starts the open time.
    void BeginOpen();
    // The close analytics, then the window's own close.
    void EndClose();
    // Frames added and removed and the quit, with the window's own events.
    void ListenToWindowEvents(bool listen, std::initializer_list<std::pair<const char*, EventCenter::Handler>> own);
    // The messages that do not touch the page itself; false for any other.
    bool HandleWindowMessage(const std::string& name, const std::any& body);

    void OnUpdateBrowseMode();
    bool SuggestsMobileAgent() const;
    void ReleaseIconAndHomePage();

    // A page's new title: its address first, then the page events when the address moved.
    void OnPageTitle(const std::string& url, const std::string& title);
    template <class Favicon>
    void ShowPageIcon(const std::string& url, Favicon* favicon) {
        engine::Ref<engine::Sprite> sprite = GetFaviconFromResources(url);
        if (!sprite && favicon) {
            favicon->Update(m_IconSprite);
            sprite = m_IconSprite;
        }
        UISetIcon(sprite);
    }
    // Records the loaded page with its icon and snapshot (not in Incognito).
    void OnWebViewPageLoaded();
    // The resolved address is what the share analysis and the refresh event are given.
    void ReportSearch(const std::string& url);
    // False within minInterval seconds of the last attempt.
    bool SnapshotDue(float minInterval);

    void UIRefreshStar();
    virtual void UISetTitle(const std::string& title);
    virtual void UISetIcon(const engine::Ref<engine::Sprite>& sprite);
    void UISetUseMobileAgent();
    void UIOnWebHomePageOpen();
    void UIOnWebHomePageClose();

    bool IsIncognito() const { return CurrentBrowseMode == WebViewBrowseMode::Incognito; }
    void LogPageLoadEvent(const std::string& url, const std::string& lastUrl);
    void LogPageLeaveEvent(const std::string& lastUrl);
    void LogCloseEvent();
    void LogPageRefreshEvent(const std::string& resolvedUrl);

    const char* m_LogTag;
    engine::Ref<WebViewHomePageUI> m_WebViewHomePageUI;
    engine::Ref<engine::Sprite> m_IconSprite;
    AppInfo::IconSprite m_ResourceIcon;
    std::shared_ptr<MessageHandler> m_Handler;

private:
    void CreateWebViewHomePageUI();
    void OnStar();
    void OnNewTab(const std::any& body);
    void OnWebViewReceiveTitle(const std::string& url, const std::string& title);
    engine::Ref<engine::Sprite> GetFaviconFromResources(const std::string& url);
    std::shared_ptr<WebViewHistoryProxy> GetWebViewHistoryProxy();
    void OnFrameInfoChanged(const std::any& sender, const EventCenter::Args& args);
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);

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
