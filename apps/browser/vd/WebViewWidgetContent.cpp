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

WebViewWidgetContent::WebViewWidgetContent(std::shared_ptr<AppInfo> appInfo) : WidgetContent(std::move(appInfo)) {
    if (RelatedAppInfo) {
        m_ScreenModelHeight = RelatedAppInfo->screenHeight;
        m_ScreenModelWidth = RelatedAppInfo->appHeight != 0
                                 ? RelatedAppInfo->screenHeight / static_cast<float>(RelatedAppInfo->appHeight) *
                                       static_cast<float>(RelatedAppInfo->appWidth)
                                 : 0.0f;
    }
    m_Handler = std::make_shared<MessageHandler>(*this);
}

WebViewWidgetContent::~WebViewWidgetContent() {
    ListenToEvents(false);
    if (m_MainApplication2D) m_MainApplication2D->OnDetach();
}

engine::Ref<WebViewWidgetBarUI> WebViewWidgetContent::Bar() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBarUI>(
        dynamic_cast<WebViewWidgetBarUI*>(RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).Get()));
}

engine::Ref<WebViewWidgetBottomUI> WebViewWidgetContent::Bottom() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBottomUI>(dynamic_cast<WebViewWidgetBottomUI*>(
        RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI).Get()));
}

void WebViewWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    if (!widget) return;
    widget->SetScaleEnabled(true);
    CaculateWidgetSize(0);
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WebViewWidgetBarAdapterFactory>(m_Handler));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<WebViewWidgetBottomAdapterFactory>(m_Handler));
}

void WebViewWidgetContent::CaculateWidgetSize(int appRotation) {
    const bool odd = appRotation % 2 != 0;
    const float w = odd ? m_ScreenModelHeight : m_ScreenModelWidth;
    const float h = odd ? m_ScreenModelWidth : m_ScreenModelHeight;
    const engine::Vector3 margin = AppSettings::AppOutsideSize();
    SetSize(engine::Vector3(w + margin.x, h + margin.y, margin.z));
    if (RelatedWidget) RelatedWidget->SetWidgetBarWidth(w);
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBarWidth(w);
}

void WebViewWidgetContent::ListenToEvents(bool listen) {
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = listen;
    const EventCenter::Handler added(this, &WebViewWidgetContent::OnWebViewDisplayAdded);
    const EventCenter::Handler removed(this, &WebViewWidgetContent::OnWebViewDisplayRemoved);
    const EventCenter::Handler frames(this, &WebViewWidgetContent::AppInfoProxy_OnAppInfoChanged);
    const EventCenter::Handler pause(this, &WebViewWidgetContent::OnAppPause);
    const EventCenter::Handler quit(this, &WebViewWidgetContent::Application_ReadyToQuit);
    const std::pair<const char*, const EventCenter::Handler*> listeners[] = {
        {WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, &added},
        {WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED, &removed},
        {Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, &frames},
        {Constant::Event_FrameInfoProxy_OnFrameInfoAdded, &frames},
        {HomeCenter::Event_Orvik_OnApplicationPause, &pause},
        {Constant::Event_Application_ReadyToQuit, &quit},
    };
    for (const auto& [name, handler] : listeners) {
        if (listen)
            bus->AddEventListener(name, *handler);
        else
            bus->RemoveEventListener(name, *handler);
    }
}

void WebViewWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    // The window builds its bar (the object the bar factory puts under the FrontTopCenter anchor)
    // after Init has registered that factory: the bar's anchor is looked for in it once it opens.
    if (RelatedWidget) {
        engine::Ref<WebViewWidgetBarUI> bar = Bar();
        if (!bar || !bar->transform()->Find(BAR_RIGHT_ANCHOR)) ZVLogger::Error("{0} missing", BAR_RIGHT_ANCHOR);
    }
    ZVLogger::Info("[WebViewWidgetContent] OnOpen");
    ListenToEvents(true);
    m_WidgetOpenEventTime = TimeUtility::UnscaledTimeL();
    OpenWebView();
}

void WebViewWidgetContent::OpenWebView() {
    if (!RelatedAppInfo) return;
    if (RelatedAppInfo->url.empty()) {
        OpenHomePage();
        return;
    }
    OnUpdateBrowseMode();
    CheckDisplayAgent();
    WebLaunchManager::Instance().OpenWebView(RelatedAppInfo->packageName, RelatedAppInfo->appWidth,
                                             RelatedAppInfo->appHeight);
}

void WebViewWidgetContent::CheckDisplayAgent() {
    std::shared_ptr<WebViewConfigProxy> config =
        FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewConfigProxy>(WebViewConfigProxy::NAME);
    IsDisplayUseMobileAgent = !(config && RelatedAppInfo && config->IsSuggestUsingPCAgent(RelatedAppInfo->url));
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) {
        bar->OnWebHomePageClose();
        bar->SetUseMobileAgent(IsDisplayUseMobileAgent);
    }
}

void WebViewWidgetContent::OpenHomePage() {
    if (!m_WebViewHomePageUI) {
        if (RelatedAppInfo && RelatedAppInfo->GetExtraMessage().has_value()) {
            if (const auto* extra = std::any_cast<WebViewExtraInfo>(&RelatedAppInfo->GetExtraMessage()))
                CurrentBrowseMode = extra->browseMode;
            RelatedAppInfo->SetExtraMessage({});
        }
        CreateWebViewHomePageUI();
    }
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Show();
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->OnWebHomePageOpen();
    IsDisplayUseMobileAgent = true;
}

void WebViewWidgetContent::CreateWebViewHomePageUI() {
    engine::Ref<WebViewHomePageUI> page =
        WebViewHomePageUIPool::SpawnOnWindow(RelatedWidget, engine::Vector2(m_ScreenModelWidth, m_ScreenModelHeight));
    if (!page) return;
    m_WebViewHomePageUI = page;
    page->m_WidgetContentHandler = m_Handler;
    OnUpdateBrowseMode();
    if (!page->IsDataFiled() && mvc::Facade::HasCore(WebViewModule::NAME))
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_HomePageFillData, page);
}

void WebViewWidgetContent::OnUpdateBrowseMode() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBrowseMode(CurrentBrowseMode);
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->SetBrowseMode(CurrentBrowseMode);
}

bool WebViewWidgetContent::CheckAppInfoValid() const { return RelatedAppInfo && !RelatedAppInfo->packageName.empty(); }

void WebViewWidgetContent::OnWebViewDisplayAdded(const std::any&, const EventCenter::Args& args) {
    ZVLogger::Info("[WebViewWidgetContent] OnWebViewDisplayAdded");
    if (!CheckAppInfoValid()) return;
    const auto* proxy = std::any_cast<std::shared_ptr<IDisplayProxy>>(&args.param);
    if (!proxy || !*proxy) return;
    engine::Ref<Application2DManager> windows = Application2DManager::Instance();
    if (!windows) return;
    std::shared_ptr<BaseApplication2D> app = windows->getApplicationByName((*proxy)->GetDisplayId());
    if (!app) {
        // Only a web display has a name to tell its window by.
        auto display = std::dynamic_pointer_cast<WebDisplayProxy>(*proxy);
        if (!display) return;
        const std::string name = display->GetName();
        app = windows->StartApp<WebApplication2D>(display);
        if (!app) return;
        app->PackageName = name;
        app->IsMainApplication2D = true;
        // Its picture shows only once a window places it.
        if (engine::Ref<engine::SceneObject> model = app->Model()) model->SetActive(false);
    }
    if (app->PackageName != RelatedAppInfo->packageName) return;
    auto web = std::dynamic_pointer_cast<WebApplication2D>(app);
    if (!web) {
        ZVLogger::Error("[WebViewWidgetContent] AddApplication2D: Invalid application type");
        return;
    }
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Hide();
    AddApplication2D(web);
    if (m_MainApplication2D && m_MainApplication2D != web) m_MainApplication2D->OnDetach();
    m_MainApplication2D = web;
    m_MainApplication2D->OnAttach(m_Handler.get());
    m_MainApplication2D->Search(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void WebViewWidgetContent::AddApplication2D(const std::shared_ptr<WebApplication2D>& app) {
    if (!app || !RelatedWidget) return;
    if (engine::Ref<engine::SceneObject> model = app->Model()) model->SetActive(true);
    const int rotation = app->Rotation();
    app->SetTransform(RelatedWidget->transform(), engine::Vector3::zero,
                      engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(rotation) * 90.0f),
                      engine::Vector3(m_ScreenModelWidth, -m_ScreenModelHeight, AppSettings::UseCommonDesign() ? 0.5f : 1.0f));
    CaculateWidgetSize(rotation);
}

void WebViewWidgetContent::OnAppPause(const std::any&, const EventCenter::Args& args) {
    if (!CheckAppInfoValid() || !m_MainApplication2D) return;
    const auto* paused = std::any_cast<bool>(&args.param);
    if (!paused) return;
    if (*paused)
        m_MainApplication2D->Pause();
    else
        m_MainApplication2D->Resume();
}

void WebViewWidgetContent::OnWebViewDisplayAgentChange(bool useMobileAgent) {
    IsDisplayUseMobileAgent = useMobileAgent;
    if (m_MainApplication2D) m_MainApplication2D->SetUseMobileUserAgent(useMobileAgent);
}

void WebViewWidgetContent::OnClose() {
    ZVLogger::Info("[WebViewWidgetContent] OnClose");
    ListenToEvents(false);
    if (m_MainApplication2D) {
        m_MainApplication2D->OnDetach();
        // The picture goes with its display, not left in the window manager's frame loop.
        if (engine::Ref<Application2DManager> windows = Application2DManager::Instance())
            windows->CloseDisplay(m_MainApplication2D->DisplayId());
        m_MainApplication2D = nullptr;
    }
    if (m_IconSprite) engine::Object::Destroy(m_IconSprite);
    m_IconSprite = {};
    m_ResourceIcon = {};
    CloseWebView();
    LogPageLeaveEvent(RelatedAppInfo ? RelatedAppInfo->url : std::string());
    LogCloseEvent();
    WidgetContent::OnClose();
}

void WebViewWidgetContent::CloseWebView() {
    WebViewHomePageUIPool::UnSpawnHomePageUI(m_WebViewHomePageUI);
    m_WebViewHomePageUI = {};
    if (RelatedAppInfo) WebLaunchManager::Instance().CloseWebView(RelatedAppInfo->packageName);
}

void WebViewWidgetContent::OnPickUp() {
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
    if (name.empty()) return;
    if (name == M::EVENT_ON_BACK) {
        if (m_MainApplication2D) m_MainApplication2D->GoBack();
    } else if (name == M::EVENT_ON_FORWARD) {
        if (m_MainApplication2D) m_MainApplication2D->GoForward();
    } else if (name == M::EVENT_ON_REFRESH) {
        if (m_MainApplication2D) m_MainApplication2D->Refresh();
    } else if (name == M::EVENT_ON_SEARCH) {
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
        OnShareRequest();
    } else if (name == M::EVENT_START_SHARE) {
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->SetVideoShareProvider(this);
    } else if (name == WebApplication2D::WEBVIEW_ON_PAGE_FINISHED) {
        if (const auto* url = std::any_cast<std::string>(&body)) OnWebViewRecevieUrl(*url);
    } else if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE) {
        const auto* pair = std::any_cast<std::pair<std::string, std::string>>(&body);
        if (!pair) return;
        const auto& [url, title] = *pair;
        ZVDebugger::Info("[WebViewWidgetContent] HandleMessage: title = {0}", title);
        const std::string lastUrl = RelatedAppInfo ? RelatedAppInfo->url : std::string();
        OnWebViewRecevieUrl(url);
        OnWebViewReceiveTitle(url, title);
        if (lastUrl != url) {
            LogPageLeaveEvent(lastUrl);
            LogPageLoadEvent(url, lastUrl);
        }
    } else if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_ICON) {
        using IconPair = std::pair<std::string, std::shared_ptr<WebApplication2D::Favicon>>;
        if (const auto* icon = std::any_cast<IconPair>(&body)) {
            OnReceivedIcon(icon->first, icon->second);
            OnWebViewPageLoaded();
        } else {
            ZVLogger::Error("[WebViewWidgetContent] HandleMessage: invalid param type {0}", body.type().name());
        }
    }
}

void WebViewWidgetContent::OnSearch(const std::string& url) {
    // An empty query would leave the window without its address.
    if (url.empty() || !RelatedAppInfo) return;
    if (RelatedAppInfo->url.empty() && m_WebViewHomePageUI) {
        RelatedAppInfo->url = url;
        OpenWebView();
    } else {
        RelatedAppInfo->url = url;
        if (m_MainApplication2D) m_MainApplication2D->Search(url, IsDisplayUseMobileAgent);
    }
    std::string resolved = url;
    try {
        resolved = NativeWebPresentation::GetPreferedUrl(url);
    } catch (const std::exception& e) {
        ZVLogger::Warning(std::string("[WebViewWidgetContent] GetPreferedUrl failed: ") + e.what());
    }
    ScreenShareModule::DataAnalysis(resolved);
    WebPageEvents::LogPageRefresh(RelatedAppInfo.get(), IsIncognito(), resolved);
}

void WebViewWidgetContent::OnStar() {
    if (!m_MainApplication2D || !RelatedAppInfo) return;
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddBookmark,
        WebViewMediator::AddBookmarkBody(RelatedAppInfo, m_MainApplication2D->GetTitle(), icon));
}

void WebViewWidgetContent::OnNewTab(const std::any& body) {
    const auto* request = std::any_cast<WebWindowMessages::NewTabRequest>(&body);
    if (!request || !RelatedWidget) return;
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        WebViewMediator::NewTabBody(request->first, request->second, RelatedWidget->transform()->localScale()));
}

void WebViewWidgetContent::OnShareRequest() { RequestWebShare(RelatedWidget, m_Handler.get()); }

// --- Page ------------------------------------------------------------------------------------

void WebViewWidgetContent::OnWebViewRecevieUrl(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    RelatedAppInfo->url = url;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->RefreshStar();
}

void WebViewWidgetContent::OnWebViewReceiveTitle(const std::string& url, const std::string& title) {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetTitle(title);
    if (IsIncognito()) return;
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(url, title, RelatedAppInfo ? RelatedAppInfo->iconTexturePath : std::string(), {}, {});
}

void WebViewWidgetContent::OnReceivedIcon(const std::string& url,
                                          const std::shared_ptr<WebApplication2D::Favicon>& favicon) {
    engine::Ref<engine::Sprite> sprite;
    if (AppInfo::IconSprite builtIn = WebPageEvents::FaviconFromResources(url)) {
        m_ResourceIcon = builtIn;
        sprite = m_ResourceIcon.Get();
    } else if (favicon) {
        favicon->Update(m_IconSprite);
        sprite = m_IconSprite;
    }
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetIcon(sprite);
}

void WebViewWidgetContent::OnWebViewPageLoaded() {
    if (IsIncognito() || !RelatedAppInfo) return;
    const std::string title = m_MainApplication2D ? m_MainApplication2D->GetTitle() : std::string();
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(RelatedAppInfo->url, title, RelatedAppInfo->iconTexturePath,
                               WebPageEvents::CopyOfIcon(icon), TakeSnapshot());
}

std::shared_ptr<WebViewHistoryProxy> WebViewWidgetContent::GetWebViewHistoryProxy() {
    if (!m_WebViewHistoryProxy)
        m_WebViewHistoryProxy = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    return m_WebViewHistoryProxy;
}

engine::Ref<engine::Texture2D> WebViewWidgetContent::TakeSnapshot() {
    const float now = TimeUtility::UnscaledTime();
    if (now - m_LastSnapshotTime < TakeSnapshotMinInterval) return {};
    m_LastSnapshotTime = now;
    if (!m_MainApplication2D) return {};
    engine::Ref<engine::Texture> texture = m_MainApplication2D->GetMainTexture();
    if (!texture || !dynamic_cast<engine::Texture2D*>(texture.Get())) return {};
    return WebViewHistoryProxy::TakeSnapShot(texture);
}

engine::Ref<engine::Texture> WebViewWidgetContent::GetShareTexture() {
    if (!m_MainApplication2D) return {};
    return m_MainApplication2D->Screen();
}

bool WebViewWidgetContent::CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) {
    return CopyPageToShare(GetShareTexture(), renderTexture, m_VODodIvorMat, SHARE_SHADER);
}

// --- Events ----------------------------------------------------------------------------------

void WebViewWidgetContent::AppInfoProxy_OnAppInfoChanged(const std::any&, const EventCenter::Args& args) {
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    if (!frame || !*frame || !(*frame)->appInfo || !RelatedAppInfo) return;
    const AppInfo& entry = *(*frame)->appInfo;
    if (entry.appType() == APPType::WebView && entry.url == RelatedAppInfo->url)
        if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->RefreshStar();
}

void WebViewWidgetContent::Application_ReadyToQuit(const std::any&, const EventCenter::Args&) { LogCloseEvent(); }

void WebViewWidgetContent::LogPageLoadEvent(const std::string& url, const std::string& lastUrl) {
    m_PageLoadEventTime = TimeUtility::UnscaledTimeL();
    ScreenShareModule::DataAnalysis(url);
    WebPageEvents::LogPageLoad(RelatedAppInfo.get(), IsIncognito(), url, lastUrl);
}

void WebViewWidgetContent::LogPageLeaveEvent(const std::string& lastUrl) {
    if (!m_PageLoadEventTime) return;
    WebPageEvents::LogPageLeave(RelatedAppInfo.get(), IsIncognito(), lastUrl, *m_PageLoadEventTime);
}

void WebViewWidgetContent::LogCloseEvent() {
    ZVLogger::Info("[WebViewWidgetContent] LogCloseEvent");
    if (m_IsCloseEventLogged) return;
    m_IsCloseEventLogged = true;
    WebPageEvents::LogClose(RelatedAppInfo.get(), IsIncognito(), m_WidgetOpenEventTime);
}

}  // namespace dirudu
