/*
 * Runs a browser window whose page lives in a display that is requested first and attached later.
 * OpenWebView shows the home page or asks the launcher for a display; OnWebViewDisplayAdded then
 * finds or starts the matching 2D application, places it on the window and loads the entry's
 * address. Controls and page both report through HandleMessage. RelatedAppInfo ties the steps
 * together: its package name matches displays to windows, and its url holds the address to load,
 * rewritten by searches and finished pages. OnClose stops listening, detaches the application and
 * gives the display back.
 */
#include "apps/browser/vd/WebViewWidgetContent.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "android/Application2DManager.h"
#include "android/web/NativeWebPresentation.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchManager.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/controls/WebViewWidgetBottomAdapterFactory.h"
#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/homepage/WebViewHomePageUIPool.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/WebPageEvents.h"
#include "apps/browser/window/WebWindowShare.h"
#include "apps/browser/window/WebViewWidgetBarAdapterFactory.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/frame/model/FrameInfo.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {

WebViewWidgetContent::WebViewWidgetContent(std::shared_ptr<AppInfo> appInfo)
    : WebPageWindowContent(std::move(appInfo), "[WebViewWidgetContent] ") {}

// Covers a window destroyed without OnClose. After OnClose the application pointer is already
// null, so just the listeners are removed again.
WebViewWidgetContent::~WebViewWidgetContent() {
    ListenToEvents(false);
    if (m_MainApplication2D) m_MainApplication2D->OnDetach();
}

void WebViewWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    if (!widget) return;
    widget->SetScaleEnabled(true);
    // Sized for rotation 0 until a display arrives; AddApplication2D sizes the window again with
    // the application's own rotation.
    CaculateWidgetSize(0);
    SetBarAndBottomFactories(widget);
}

void WebViewWidgetContent::CaculateWidgetSize(int appRotation) { SizeWindow(appRotation, AppSettings::AppOutsideSize()); }

void WebViewWidgetContent::ListenToEvents(bool listen) {
    // The same list is handed over for adding and removing, so an event put here is covered in
    // both directions.
    ListenToWindowEvents(listen, {
        {WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, EventCenter::Handler(this, &WebViewWidgetContent::OnWebViewDisplayAdded)},
        {WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED, EventCenter::Handler(this, &WebViewWidgetContent::OnWebViewDisplayRemoved)},
        {HomeCenter::Event_Orvik_OnApplicationPause, EventCenter::Handler(this, &WebViewWidgetContent::OnAppPause)},
    });
}

void WebViewWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    BeginOpen();
    OpenWebView();
}

void WebViewWidgetContent::OpenWebView() {
    if (!RelatedAppInfo) return;
    // An empty address means the home page, and no display is requested for it. OnSearch comes
    // back here once there is an address.
    if (RelatedAppInfo->url.empty()) {
        OpenHomePage();
        return;
    }
    OnUpdateBrowseMode();
    // Done before the request, so the agent choice is settled by the time the display arrives and
    // Search reads it.
    CheckDisplayAgent();
    WebLaunchManager::Instance().OpenWebView(RelatedAppInfo->packageName, RelatedAppInfo->appWidth,
                                             RelatedAppInfo->appHeight);
}

void WebViewWidgetContent::CheckDisplayAgent() {
    IsDisplayUseMobileAgent = SuggestsMobileAgent();
    UIOnWebHomePageClose();
    UISetUseMobileAgent();
}

// Without a package name there is nothing to match a display against.
bool WebViewWidgetContent::CheckAppInfoValid() const { return RelatedAppInfo && !RelatedAppInfo->packageName.empty(); }

void WebViewWidgetContent::OnWebViewDisplayAdded(const std::any&, const EventCenter::Args& args) {
    ZVLogger::Info("[WebViewWidgetContent] OnWebViewDisplayAdded");
    if (!CheckAppInfoValid()) return;
    const auto* proxy = std::any_cast<std::shared_ptr<IDisplayProxy>>(&args.param);
    if (!proxy || !*proxy) return;
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    // Each listening window gets this event, so another one may already have started the
    // application for this display. It is looked up by display id first, to avoid starting a
    // second one.
    std::shared_ptr<BaseApplication2D> app = windows->getApplicationByName((*proxy)->GetDisplayId());
    if (!app) {
        // Only a web display has a name to tell its window by.
        auto display = std::dynamic_pointer_cast<WebDisplayProxy>(*proxy);
        if (!display) return;
        const std::string name = display->GetName();
        app = windows->StartApp<WebApplication2D>(display);
        if (!app) return;
        // The display's name becomes the package name that the check below compares. The window
        // that starts the application needn't be the one it belongs to: a window for "webview.1"
        // may start the one for "webview.2", then return at that check and leave it to its own
        // window.
        app->PackageName = name;
        app->IsMainApplication2D = true;
        // Its picture shows only once a window places it.
        if (engine::Ref<engine::SceneObject> model = app->Model()) model->SetActive(false);
    }
    if (app->PackageName != RelatedAppInfo->packageName) return;
    // An application found by display id may be of another kind, which this window can't drive.
    auto web = std::dynamic_pointer_cast<WebApplication2D>(app);
    if (!web) {
        ZVLogger::Error("[WebViewWidgetContent] AddApplication2D: Invalid application type");
        return;
    }
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Hide();
    AddApplication2D(web);
    // The previous application is detached before the new one is attached, so that two pages don't
    // report to the same handler.
    if (m_MainApplication2D && m_MainApplication2D != web) m_MainApplication2D->OnDetach();
    m_MainApplication2D = web;
    // The application gets a raw pointer to the handler, which is why both OnClose and the
    // destructor call OnDetach.
    m_MainApplication2D->OnAttach(m_Handler.get());
    // The address is read now, not when the display was requested. If the user searched in the
    // meantime, OnSearch stored the newer address and that one is loaded.
    m_MainApplication2D->Search(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void WebViewWidgetContent::AddApplication2D(const std::shared_ptr<WebApplication2D>& app) {
    if (!app || !RelatedWidget) return;
    if (engine::Ref<engine::SceneObject> model = app->Model()) model->SetActive(true);
    // Rotation counts quarter turns: 1 turns the picture 90 degrees about z, 3 turns it 270.
    const int rotation = app->Rotation();
    app->SetTransform(RelatedWidget->transform(), engine::Vector3::zero,
                      engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(rotation) * 90.0f),
                      engine::Vector3(m_ScreenModelWidth, -m_ScreenModelHeight, AppSettings::UseCommonDesign() ? 0.5f : 1.0f));
    CaculateWidgetSize(rotation);
}

void WebViewWidgetContent::OnAppPause(const std::any&, const EventCenter::Args& args) {
    if (!CheckAppInfoValid() || !m_MainApplication2D) return;
    const auto* paused = std::any_cast<bool>(&args.param);
    // A parameter that isn't a bool is ignored, leaving the page as it was.
    if (!paused) return;
    if (*paused)
        m_MainApplication2D->Pause();
    else
        m_MainApplication2D->Resume();
}

void WebViewWidgetContent::OnWebViewDisplayAgentChange(bool useMobileAgent) {
    // Kept even when there is no application yet, since the first Search after the display arrives
    // passes it on.
    IsDisplayUseMobileAgent = useMobileAgent;
    if (m_MainApplication2D) m_MainApplication2D->SetUseMobileUserAgent(useMobileAgent);
}

void WebViewWidgetContent::OnClose() {
    ZVLogger::Info("[WebViewWidgetContent] OnClose");
    // Listening stops first, so a display that arrives during closing isn't attached to this
    // window.
    ListenToEvents(false);
    if (m_MainApplication2D) {
        // Detached while the pointer is still held, because CloseDisplay below needs its display
        // id.
        m_MainApplication2D->OnDetach();
        // The picture goes with its display, not left in the window manager's frame loop.
        if (engine::Ref<Application2DManager> windows = Application2DManager::Instance())
            windows->CloseDisplay(m_MainApplication2D->DisplayId());
        m_MainApplication2D = nullptr;
    }
    // Runs with or without an application, so a display that was requested but never arrived is
    // given back as well.
    CloseWebView();
    EndClose();
}

void WebViewWidgetContent::CloseWebView() {
    ReleaseIconAndHomePage();
    // Uses the same package name as OpenWebView, so the name must not change while the window is
    // open.
    if (RelatedAppInfo) WebLaunchManager::Instance().CloseWebView(RelatedAppInfo->packageName);
}

void WebViewWidgetContent::OnPickUp() {
    // A static switch, so it reaches beyond this window. It stays off until OnDrop turns it on
    // again, and the two calls must come in pairs.
    NativeAppInput::RaycastEnabled = false;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->OnPickUp();
}

void WebViewWidgetContent::OnDrop() {
    NativeAppInput::RaycastEnabled = true;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->OnDrop();
}

// --- Messages --------------------------------------------------------------------------------

void WebViewWidgetContent::HandleMessage(MessageHandler::Message& message) {
    using M = WebWindowMessages;
    const std::string& name = message.Name();
    const std::any& body = message.Body();
    // The shared window code gets each named message first; the branches below see just what it
    // leaves unhandled.
    if (name.empty() || HandleWindowMessage(name, body)) return;
    if (name == M::EVENT_ON_BACK) {
        if (m_MainApplication2D) m_MainApplication2D->GoBack();
    } else if (name == M::EVENT_ON_FORWARD) {
        if (m_MainApplication2D) m_MainApplication2D->GoForward();
    } else if (name == M::EVENT_ON_REFRESH) {
        if (m_MainApplication2D) m_MainApplication2D->Refresh();
    } else if (name == WebApplication2D::WEBVIEW_ON_PAGE_FINISHED) {
        // Keeps the entry's address in step with the page, so following a link from one page to
        // another updates it without a search.
        if (const auto* url = std::any_cast<std::string>(&body)) OnWebViewRecevieUrl(*url);
    } else if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE) {
        // The body carries address and title together; any other type is ignored.
        const auto* pair = std::any_cast<std::pair<std::string, std::string>>(&body);
        if (!pair) return;
        const auto& [url, title] = *pair;
        ZVDebugger::Info("[WebViewWidgetContent] HandleMessage: title = {0}", title);
        OnPageTitle(url, title);
    } else if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_ICON) {
        using IconPair = std::pair<std::string, std::shared_ptr<WebApplication2D::Favicon>>;
        if (const auto* icon = std::any_cast<IconPair>(&body)) {
            // The page counts as loaded when its icon arrives, not at WEBVIEW_ON_PAGE_FINISHED,
            // which updates the address and star.
            ShowPageIcon(icon->first, icon->second.get());
            OnWebViewPageLoaded();
        } else {
            ZVLogger::Error("[WebViewWidgetContent] HandleMessage: invalid param type {0}", body.type().name());
        }
    }
}

void WebViewWidgetContent::OnSearch(const std::string& url) {
    // An empty query would leave the window without its address.
    if (url.empty() || !RelatedAppInfo) return;
    // An empty old address with a home page means no display was requested yet, so this has to be
    // tested before the address is overwritten.
    if (RelatedAppInfo->url.empty() && m_WebViewHomePageUI) {
        // Must be set before OpenWebView, which would otherwise see an empty address and open the
        // home page again.
        RelatedAppInfo->url = url;
        OpenWebView();
    } else {
        RelatedAppInfo->url = url;
        // With no application yet the stored address is enough, as it is loaded when the display
        // arrives.
        if (m_MainApplication2D) m_MainApplication2D->Search(url, IsDisplayUseMobileAgent);
    }
    ReportSearch(url);
}

std::optional<std::string> WebViewWidgetContent::PageTitle() const {
    // No application gives no value, which a caller can tell from a page whose title is empty.
    if (!m_MainApplication2D) return std::nullopt;
    return m_MainApplication2D->GetTitle();
}

// --- Page ------------------------------------------------------------------------------------

void WebViewWidgetContent::OnWebViewRecevieUrl(const std::string& url) {
    // An empty address is refused because OpenWebView would take it for the home page.
    if (url.empty() || !RelatedAppInfo) return;
    RelatedAppInfo->url = url;
    UIRefreshStar();
}

engine::Ref<engine::Texture2D> WebViewWidgetContent::TakeSnapshot() {
    // The interval is asked about first, so an attempt counts even when there is no page to
    // picture.
    if (!SnapshotDue(TakeSnapshotMinInterval) || !m_MainApplication2D) return {};
    engine::Ref<engine::Texture> texture = m_MainApplication2D->GetMainTexture();
    // A picture of any other texture type gives no snapshot.
    if (!texture || !dynamic_cast<engine::Texture2D*>(texture.Get())) return {};
    return WebViewHistoryProxy::TakeSnapShot(texture);
}

engine::Ref<engine::Texture> WebViewWidgetContent::GetShareTexture() {
    if (!m_MainApplication2D) return {};
    // Sharing takes the application's Screen, where snapshots take its main texture, and it has no
    // interval or type check.
    return m_MainApplication2D->Screen();
}

}  // namespace dirudu
