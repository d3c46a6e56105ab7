#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "apps/browser/WebBrowserState.h"
#include "apps/browser/homepage/WebViewHomePageData.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "mvc/Mediator.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"

namespace dirudu {

class AppInfo;
class Layout5;
class MovableWidget;
class WebFlexBrowserView;

// The one place that opens browser windows (home search, bookmark icons, new tabs), places them
// by the browser state, switches the state and passes bookmarks to the frame's commands. Its
// browser-wide values are read by the other parts of the browser. Main thread.
class WebViewMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "WebViewMediator";
    static constexpr const char* Event_WebViewModule_BackFromMax = "Event_WebViewModule_BackFromMax";
    static constexpr const char* Event_WebBrowsedRecently_On_Refresh = "Event_WebBrowsedRecently_On_Refresh";
    static constexpr int MAX_WebView_RecentlyBrowsed_Count = 4;
    static constexpr float NewTabPushIn = 0.072f;
    static constexpr const char* AnalyticsScope = "webview";

    using OpenCallback = std::function<void(engine::Ref<MovableWidget>)>;
    // "Event_WebViewModule_OpenWidgetFromHome": the entry and the frame it was opened from.
    using OpenFromHomeBody = std::pair<std::shared_ptr<AppInfo>, engine::Ref<engine::Transform>>;
    // "Event_WebViewModule_AddNewTab" from the tab strip or a window's add-tab button.
    using NewTabBody = std::tuple<WebViewBrowseMode, engine::Vector3, engine::Vector3>;
    // "Event_WebViewModule_AddNewTab" from a slot's add marker: mode, position, rotation, scale, slot.
    using SlotTabBody = std::tuple<WebViewBrowseMode, engine::Vector3, engine::Quaternion, engine::Vector3, int>;
    // "Event_WebViewModule_AddNewTab" from a store-link tile: position, scale, push-in, address.
    using NewTabLinkBody = std::tuple<engine::Vector3, engine::Vector3, float, std::string>;
    // "Event_WebViewModule_OpenFromJS": a page asks for a child window.
    struct OpenFromJSBody {
        std::string url;
        std::string packageName;
        WebViewBrowseMode browseMode = WebViewBrowseMode::Normal;
        int width = 0;
        int height = 0;
        engine::Ref<MovableWidget> parentWidget;
        std::tuple<engine::Vector3, engine::Vector3, engine::Quaternion> pose;  // position, scale, rotation
    };
    // "Event_WebViewModule_AddBookmark": entry, title, icon (not used).
    using AddBookmarkBody = std::tuple<std::shared_ptr<AppInfo>, std::string, std::any>;

    static inline WebBrowserState CurrentWebBrowserState = WebBrowserState::Around;
    static inline WebBrowserState LastStateBeforeWaterfall = WebBrowserState::Around;
    // A browser window has been opened since all windows were last closed.
    static inline bool isOpeningWeb = false;
    // One web window is maximised.
    static inline bool isOneWebMax = false;
    // The surround layout, made with the mediator's registration and gone with its removal.
    static inline engine::Ref<Layout5> layout5;

    WebViewMediator();

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void OpenWebViewFromHome(const std::string& text, WebSearchFromHome::OpenAnimation animation);
    void OpenWidgetFromHomeIcon(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& fromTarget);
    void AddNewTab(WebViewBrowseMode browseMode, const engine::Vector3& spawnPosition, const engine::Vector3& spawnScale,
                   float percentZoomIn, const std::string& url, bool customRotation, const engine::Quaternion& spawnRotation,
                   bool autoPickUp, const std::string& customPackageName = {}, int appWidth = 0, int appHeight = 0,
                   engine::Ref<MovableWidget> parentWidget = nullptr, int posIndex = -1);
    // Opens the window by the browser state and puts it into slot posIndex (none when -1).
    engine::Ref<MovableWidget> OpenWebWidget(const std::shared_ptr<AppInfo>& entry, const engine::Vector3& startPos,
                                             const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                             bool autoPickUp, const OpenCallback& onOpen,
                                             engine::Ref<MovableWidget> parentWidget, int posIndex = -1);

    void AddBookmark(const std::shared_ptr<AppInfo>& entry, const std::string& title);
    void RemoveBookmark(const std::string& url);
    void RemoveBookmark(const std::shared_ptr<AppInfo>& entry, const std::string& reasonLog);

    void EnterWebBrowserState(WebBrowserState state, engine::Ref<MovableWidget> sender);
    // The history's list and the app list's web bookmarks, as they are now.
    static WebViewHomePageData CreateCurrentHomePageData();
    // The waterfall's view under the scene object "Root" (made when the scene has none).
    static engine::Ref<WebFlexBrowserView> CreateBrowserView();
    const engine::Ref<WebFlexBrowserView>& BrowserView() const { return m_BrowserView; }

    // "virtual_click" of the browser's entry: "free", "surround" or "waterfall".
    static void WebLogEvent(const std::string& mode);
    // Both sizes become the configured defaults when either is 0.
    static void SetWebViewAppSize(AppInfo& entry, int width, int height);
    // The start page of an empty search: the https home of the search host used outside the mainland.
    static std::string DefaultStartPage();

private:
    void OnBackFromMax(const std::any& sender, const EventCenter::Args& args);
    void OnAllWidgetsClosed(const std::any& sender, const EventCenter::Args& args);

    static void SetAnalyticsScope();
    static void SetControllerExtras(bool enabled);
    void ListenToHome(bool listen);
    // HOME in the waterfall state asks, once at a time, whether to leave it for the free state.
    void OnHomeButtonClickInWaterfall();

    bool m_Listening = false;
    engine::Ref<WebFlexBrowserView> m_BrowserView;
    std::uint64_t m_SettingsToken = 0;
    int m_ExitPanelDialogID = 0;
};

}  // namespace dirudu
