/*
 * Relays a page's title, icon, agent and browse mode to the window's bar and side panel, and turns
 * the messages those controls send back into bookmarks, new tabs, searches and shares. The
 * constructor makes the one message channel, SetBarAndBottomFactories hands it to the control
 * factories, BeginOpen starts listening and EndClose sends the last analytics. Controls are looked
 * up on the widget at each use, so a relay skips a control that is absent. The entry's url and the
 * browse mode are the shared state: the url decides when the page events fire, and Incognito stops
 * history writes.
 */
#include "apps/browser/window/WebPageWindowContent.h"

#include <exception>
#include <utility>

#include "android/web/NativeWebPresentation.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/controls/WebViewWidgetBottomAdapterFactory.h"
#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "apps/browser/controls/WebViewWidgetRightSideUI.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/homepage/WebViewHomePageUIPool.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/WebPageEvents.h"
#include "apps/browser/window/WebViewWidgetBarAdapterFactory.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/browser/window/WebWindowShare.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "home/frame/model/FrameInfo.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"

namespace dirudu {

WebPageWindowContent::WebPageWindowContent(std::shared_ptr<AppInfo> appInfo, const char* logTag)
    : WidgetContent(std::move(appInfo)), m_LogTag(logTag) {
    // The result is stored, so a later change to the entry's height or pixel size needs another
    // call before SizeWindow sees it.
    ComputeScreenModelSize();
    // The channel is bound to this object as its receiver. The same shared instance goes to the
    // bar, the bottom and the home page, so they all end up at one handler.
    m_Handler = std::make_shared<MessageHandler>(*this);
}

// Keeps the pixel aspect ratio at the given height: a screenHeight of 0.9 with 1920 x 1080 pixels
// gives a width of 0.9 / 1080 * 1920 = 1.6. An entry with zero appHeight gets width 0 instead of a
// division by zero, and without an entry both sizes keep their old values.
void WebPageWindowContent::ComputeScreenModelSize() {
    if (!RelatedAppInfo) return;
    m_ScreenModelHeight = RelatedAppInfo->screenHeight;
    m_ScreenModelWidth = RelatedAppInfo->appHeight != 0
                             ? RelatedAppInfo->screenHeight / static_cast<float>(RelatedAppInfo->appHeight) *
                                   static_cast<float>(RelatedAppInfo->appWidth)
                             : 0.0f;
}

// The cast turns a component of another type into an empty reference, so callers need to test only
// the result.
engine::Ref<WebViewWidgetBarUI> WebPageWindowContent::Bar() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBarUI>(
        dynamic_cast<WebViewWidgetBarUI*>(RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).Get()));
}

engine::Ref<WebViewWidgetBottomUI> WebPageWindowContent::Bottom() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBottomUI>(dynamic_cast<WebViewWidgetBottomUI*>(
        RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI).Get()));
}

// Only the bar and bottom factories are registered by this class, so a window may have no side
// panel and each caller has to test for it.
engine::Ref<WebViewWidgetRightSideUI> WebPageWindowContent::RightSide() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetRightSideUI>(dynamic_cast<WebViewWidgetRightSideUI*>(
        RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::RightSideUI).Get()));
}

// The widget must not be null, and this has to run before the widget builds its components, since
// the factories are what it builds them from.
void WebPageWindowContent::SetBarAndBottomFactories(const engine::Ref<MovableWidget>& widget) {
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WebViewWidgetBarAdapterFactory>(m_Handler));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<WebViewWidgetBottomAdapterFactory>(m_Handler));
}

// An odd rotation is a quarter turn and swaps the sides. A 1.6 x 0.9 page at rotation 1 with
// margin (0.1, 0.2, 0.05) gives a window of 1.0 x 1.8 x 0.05.
void WebPageWindowContent::SizeWindow(int appRotation, const engine::Vector3& margin) {
    const bool odd = appRotation % 2 != 0;
    const float w = odd ? m_ScreenModelHeight : m_ScreenModelWidth;
    const float h = odd ? m_ScreenModelWidth : m_ScreenModelHeight;
    SetSize(engine::Vector3(w + margin.x, h + margin.y, margin.z));
    // The bar gets the turned page width without the margin, 0.9 in the case above, so that it
    // lines up with the page and not with the window's outer box.
    if (RelatedWidget) RelatedWidget->SetWidgetBarWidth(w);
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBarWidth(w);
}

void WebPageWindowContent::BeginOpen() {
    // The window builds its bar (the object the bar factory puts under the FrontTopCenter anchor)
    // after Init has registered that factory: the bar's anchor is looked for in it once it opens.
    if (RelatedWidget) {
        engine::Ref<WebViewWidgetBarUI> bar = Bar();
        // A missing bar or anchor is only logged; the window goes on opening.
        if (!bar || !bar->transform()->Find(BAR_RIGHT_ANCHOR)) ZVLogger::Error("{0} missing", BAR_RIGHT_ANCHOR);
    }
    ZVLogger::Info(std::string(m_LogTag) + "OnOpen");
    ListenToEvents(true);
    // LogCloseEvent reports this time as the start of the window's life.
    m_WidgetOpenEventTime = TimeUtility::UnscaledTimeL();
}

// The analytics go first, while the entry still holds the address of the page being left. The
// listeners and the home page are not released here; ListenToEvents and ReleaseIconAndHomePage are
// separate calls.
void WebPageWindowContent::EndClose() {
    LogPageLeaveEvent(RelatedAppInfo ? RelatedAppInfo->url : std::string());
    LogCloseEvent();
    WidgetContent::OnClose();
}

void WebPageWindowContent::ListenToWindowEvents(bool listen,
                                                std::initializer_list<std::pair<const char*, EventCenter::Handler>> own) {
    // A repeated call with the same state does nothing, so no handler is registered twice. The
    // state is changed only once the bus is found, which lets a call made without a bus be
    // repeated later.
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = listen;
    // Handlers are built anew on each call, so removal relies on two handlers for the same object
    // and method being equal. The caller's own list must likewise name the same events and methods
    // when listening stops.
    const EventCenter::Handler frames(this, &WebPageWindowContent::OnFrameInfoChanged);
    const EventCenter::Handler quit(this, &WebPageWindowContent::OnReadyToQuit);
    const auto apply = [&](const char* name, const EventCenter::Handler& handler) {
        if (listen)
            bus->AddEventListener(name, handler);
        else
            bus->RemoveEventListener(name, handler);
    };
    // Both events share one handler because either can change whether this page is starred.
    apply(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, frames);
    apply(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, frames);
    apply(Constant::Event_Application_ReadyToQuit, quit);
    for (const auto& [name, handler] : own) apply(name, handler);
}

void WebPageWindowContent::OpenHomePage() {
    if (!m_WebViewHomePageUI) {
        // The requested mode has to be read before the home page is created, because
        // CreateWebViewHomePageUI passes CurrentBrowseMode on to the page and the controls.
        if (RelatedAppInfo && RelatedAppInfo->GetExtraMessage().has_value()) {
            if (const auto* extra = std::any_cast<WebViewExtraInfo>(&RelatedAppInfo->GetExtraMessage()))
                CurrentBrowseMode = extra->browseMode;
            // Clearing the message makes the request count once. It is cleared whatever type it
            // held.
            RelatedAppInfo->SetExtraMessage({});
        }
        CreateWebViewHomePageUI();
    }
    // The pool may have given no page; the bar and side panel are still told that the home page is
    // open.
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Show();
    UIOnWebHomePageOpen();
    IsDisplayUseMobileAgent = true;
}

void WebPageWindowContent::CreateWebViewHomePageUI() {
    engine::Ref<WebViewHomePageUI> page =
        WebViewHomePageUIPool::SpawnOnWindow(RelatedWidget, engine::Vector2(m_ScreenModelWidth, m_ScreenModelHeight));
    if (!page) return;
    // The field must be set before OnUpdateBrowseMode, which reaches the page through it.
    m_WebViewHomePageUI = page;
    page->m_WidgetContentHandler = m_Handler;
    OnUpdateBrowseMode();
    // A page from the pool can arrive already filled, and then no data is asked for. The core is
    // checked first so that the facade is used only while the module is registered.
    if (!page->IsDataFiled() && mvc::Facade::HasCore(WebViewModule::NAME))
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_HomePageFillData, page);
}

// CurrentBrowseMode is a plain public field, so a new value shows on the controls and the home
// page only after this call.
void WebPageWindowContent::OnUpdateBrowseMode() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBrowseMode(CurrentBrowseMode);
    // The side panel's private mark follows the window as the bar's does.
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetBrowseMode(CurrentBrowseMode);
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->SetBrowseMode(CurrentBrowseMode);
}

// Mobile is the default: the answer is false only when the configuration lists the entry's address
// for the PC agent. Without a configuration or an entry it is true.
bool WebPageWindowContent::SuggestsMobileAgent() const {
    std::shared_ptr<WebViewConfigProxy> config =
        FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewConfigProxy>(WebViewConfigProxy::NAME);
    return !(config && RelatedAppInfo && config->IsSuggestUsingPCAgent(RelatedAppInfo->url));
}

// Only m_IconSprite, which page favicons are written into, is destroyed here; the resource icon's
// handle is just let go. Emptying the home page reference makes the next OpenHomePage take a new
// page from the pool.
void WebPageWindowContent::ReleaseIconAndHomePage() {
    if (m_IconSprite) engine::Object::Destroy(m_IconSprite);
    m_IconSprite = {};
    m_ResourceIcon = {};
    WebViewHomePageUIPool::UnSpawnHomePageUI(m_WebViewHomePageUI);
    m_WebViewHomePageUI = {};
}

// --- Messages --------------------------------------------------------------------------------

bool WebPageWindowContent::HandleWindowMessage(const std::string& name, const std::any& body) {
    using M = WebWindowMessages;
    // A known name with a body of the wrong type is ignored but still counts as handled, so the
    // result tells only whether the name belongs here.
    if (name == M::EVENT_ON_SEARCH) {
        if (const auto* url = std::any_cast<std::string>(&body)) OnSearch(*url);
    } else if (name == M::EVENT_ON_STAR) {
        OnStar();
    } else if (name == M::EVENT_ON_UNSTAR) {
        if (RelatedAppInfo)
            FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_RemoveBookmark, RelatedAppInfo->url);
    } else if (name == M::EVENT_ON_USE_MOBILE_AGENT_CHANGE) {
        if (const auto* flag = std::any_cast<bool>(&body)) OnWebViewDisplayAgentChange(*flag);
    } else if (name == M::EVENT_ON_NEWTAB) {
        OnNewTab(body);
    } else if (name == M::EVENT_ON_SCREEN_SHARE) {
        RequestWebShare(RelatedWidget, m_Handler.get());
    } else if (name == M::EVENT_START_SHARE) {
        // This window becomes the source of the shared picture; CopyShareVideo then delivers its
        // frames.
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->SetVideoShareProvider(this);
    } else {
        // False leaves the message to the caller, which can try the names that concern its own
        // page.
        return false;
    }
    return true;
}

// The native lookup can throw. In that case resolved still holds the address as given, so both
// reports are sent either way.
void WebPageWindowContent::ReportSearch(const std::string& url) {
    std::string resolved = url;
    try {
        resolved = NativeWebPresentation::GetPreferedUrl(url);
    } catch (const std::exception& e) {
        ZVLogger::Warning(std::string(m_LogTag) + "GetPreferedUrl failed: " + e.what());
    }
    ScreenShareModule::DataAnalysis(resolved);
    LogPageRefreshEvent(resolved);
}

// A bookmark needs a page title and an entry, while the icon is optional and stays empty without a
// bar. The star is not redrawn here; that happens in OnFrameInfoChanged.
void WebPageWindowContent::OnStar() {
    const std::optional<std::string> title = PageTitle();
    if (!title || !RelatedAppInfo) return;
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_AddBookmark,
                                                   WebViewMediator::AddBookmarkBody(RelatedAppInfo, *title, icon));
}

// The widget is required because the request carries this window's current scale along.
void WebPageWindowContent::OnNewTab(const std::any& body) {
    const auto* request = std::any_cast<WebWindowMessages::NewTabRequest>(&body);
    if (!request || !RelatedWidget) return;
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        WebViewMediator::NewTabBody(request->first, request->second, RelatedWidget->transform()->localScale()));
}

// --- Page ------------------------------------------------------------------------------------

void WebPageWindowContent::OnPageTitle(const std::string& url, const std::string& title) {
    // Copied before OnWebViewRecevieUrl, which may change the entry's url; read afterwards, the
    // old address could be lost and the comparison below would see no move.
    const std::string lastUrl = RelatedAppInfo ? RelatedAppInfo->url : std::string();
    OnWebViewRecevieUrl(url);
    OnWebViewReceiveTitle(url, title);
    if (lastUrl != url) {
        // Leave comes before load because LogPageLoadEvent overwrites the load time that the leave
        // event reports. Going from page A to page B logs leaving A with A's time, then loading B
        // with A as the previous address. A new title on the same address logs neither.
        LogPageLeaveEvent(lastUrl);
        LogPageLoadEvent(url, lastUrl);
    }
}

void WebPageWindowContent::OnWebViewReceiveTitle(const std::string& url, const std::string& title) {
    UISetTitle(title);
    // The title is already on the controls by now; Incognito skips only the history.
    if (IsIncognito()) return;
    // This early record has no icon or snapshot; OnWebViewPageLoaded passes both once the page has
    // loaded.
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(url, title, RelatedAppInfo ? RelatedAppInfo->iconTexturePath : std::string(), {}, {});
}

// The handle is kept in m_ResourceIcon because the returned reference is taken from it. When
// nothing is found the old handle stays, and ShowPageIcon falls back to the page's own favicon.
engine::Ref<engine::Sprite> WebPageWindowContent::GetFaviconFromResources(const std::string& url) {
    AppInfo::IconSprite sprite = WebPageEvents::FaviconFromResources(url);
    if (!sprite) return {};
    m_ResourceIcon = sprite;
    return m_ResourceIcon.Get();
}

void WebPageWindowContent::OnWebViewPageLoaded() {
    // Leaving here also means that an Incognito page is not captured and OnPageSnapshot is not
    // called for it.
    if (IsIncognito() || !RelatedAppInfo) return;
    const std::string title = PageTitle().value_or(std::string());
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    // Taken outside the history check, since OnPageSnapshot receives it even when there is no
    // history proxy.
    const engine::Ref<engine::Texture2D> snapshot = TakeSnapshot();
    // The history gets the result of CopyOfIcon and not the bar's sprite, because that may be
    // m_IconSprite, which later favicons update and ReleaseIconAndHomePage destroys.
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(RelatedAppInfo->url, title, RelatedAppInfo->iconTexturePath, WebPageEvents::CopyOfIcon(icon),
                               snapshot);
    OnPageSnapshot(snapshot);
}

// Only a found proxy is cached; after a failed lookup the next call tries again.
std::shared_ptr<WebViewHistoryProxy> WebPageWindowContent::GetWebViewHistoryProxy() {
    if (!m_WebViewHistoryProxy)
        m_WebViewHistoryProxy = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    return m_WebViewHistoryProxy;
}

// With minInterval 5 and a last time of 10, a call at 12 is refused and leaves the time alone,
// while one at 16 is granted and moves it to 16. The time moves when permission is given, whether
// or not a snapshot then succeeds.
bool WebPageWindowContent::SnapshotDue(float minInterval) {
    const float now = TimeUtility::UnscaledTime();
    if (now - m_LastSnapshotTime < minInterval) return false;
    m_LastSnapshotTime = now;
    return true;
}

bool WebPageWindowContent::CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) {
    // The material is static, so all browser windows use the same one for this copy.
    return CopyPageToShare(GetShareTexture(), renderTexture, m_VODodIvorMat, SHARE_SHADER);
}

// --- Relays to the controls -------------------------------------------------------------------

void WebPageWindowContent::UIRefreshStar() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->RefreshStar();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->RefreshStar();
}

void WebPageWindowContent::UISetTitle(const std::string& title) {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetTitle(title);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetWidgetTitle(title);
}

void WebPageWindowContent::UISetIcon(const engine::Ref<engine::Sprite>& sprite) {
    // An empty sprite is passed on as well, which happens when neither the resources nor the page
    // supply an icon.
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetIcon(sprite);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetWidgetIcon(sprite);
}

void WebPageWindowContent::UISetUseMobileAgent() {
    // The controls are given the field's value, so IsDisplayUseMobileAgent has to be set before
    // this call.
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetUseMobileAgent(IsDisplayUseMobileAgent);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetUseMobileAgent(IsDisplayUseMobileAgent);
}

void WebPageWindowContent::UIOnWebHomePageOpen() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->OnWebHomePageOpen();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->OnWebHomePageOpen();
}

// Tells only the controls; the home page object is neither hidden nor returned to the pool here.
void WebPageWindowContent::UIOnWebHomePageClose() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->OnWebHomePageClose();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->OnWebHomePageClose();
}

// --- Events and analytics --------------------------------------------------------------------

void WebPageWindowContent::OnFrameInfoChanged(const std::any&, const EventCenter::Args& args) {
    // The pointer form of any_cast gives null for another type, so events with a different
    // parameter are ignored instead of throwing.
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    if (!frame || !*frame || !(*frame)->appInfo || !RelatedAppInfo) return;
    const AppInfo& entry = *(*frame)->appInfo;
    // Both type and address must match, so a frame of another kind with the same url does not
    // cause a redraw.
    if (entry.appType() == APPType::WebView && entry.url == RelatedAppInfo->url) UIRefreshStar();
}

void WebPageWindowContent::OnReadyToQuit(const std::any&, const EventCenter::Args&) { LogCloseEvent(); }

void WebPageWindowContent::LogPageLoadEvent(const std::string& url, const std::string& lastUrl) {
    // LogPageLeaveEvent later reports this time as the start of the stay on the page.
    m_PageLoadEventTime = TimeUtility::UnscaledTimeL();
    ScreenShareModule::DataAnalysis(url);
    WebPageEvents::LogPageLoad(RelatedAppInfo.get(), IsIncognito(), url, lastUrl);
}

void WebPageWindowContent::LogPageLeaveEvent(const std::string& lastUrl) {
    // No page has been loaded yet, so there is none to leave, as when the window closes straight
    // from the home page.
    if (!m_PageLoadEventTime) return;
    WebPageEvents::LogPageLeave(RelatedAppInfo.get(), IsIncognito(), lastUrl, *m_PageLoadEventTime);
}

void WebPageWindowContent::LogCloseEvent() {
    ZVLogger::Info("[WebViewWidgetContent] LogCloseEvent");
    // Quitting and closing both lead here, and the first one logs; a close that follows the quit
    // event adds no second record.
    if (m_IsCloseEventLogged) return;
    m_IsCloseEventLogged = true;
    WebPageEvents::LogClose(RelatedAppInfo.get(), IsIncognito(), m_WidgetOpenEventTime);
}

void WebPageWindowContent::LogPageRefreshEvent(const std::string& resolvedUrl) {
    WebPageEvents::LogPageRefresh(RelatedAppInfo.get(), IsIncognito(), resolvedUrl);
}

}  // namespace dirudu
