#include "apps/browser/window/VODodIvorWidgetContent.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "android/web/NativeWebPresentation.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/controls/WebViewWidgetBottomAdapterFactory.h"
#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "apps/browser/controls/WebViewWidgetRightSideAdapterFactory.h"
#include "apps/browser/controls/WebViewWidgetRightSideUI.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/WebViewFavicon.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/WebViewWidgetBarAdapterFactory.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/browser/window/WebPageEvents.h"
#include "apps/browser/window/WebWindowShare.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/share/report/RiskControl.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/account/AccountManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/time/TimeUtility.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/frame/model/FrameInfo.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/main/HomeCenter.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/layout/Layout5.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/homepage/WebViewHomePageUIPool.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/input/interaction/NativeAppInput.h"

namespace dirudu {

namespace {

constexpr const char* TAG = "[VODodIvorWidgetContent] ";

std::string Bool(bool value) { return value ? "True" : "False"; }

const char* StateName(WebBrowserState state) {
    switch (state) {
        case WebBrowserState::Freestyle: return "Freestyle";
        case WebBrowserState::Waterfall: return "Waterfall";
        case WebBrowserState::Around: return "Around";
    }
    return "";
}

}  // namespace

VODodIvorWidgetContent::VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo) : WidgetContent(std::move(appInfo)) {
    ComputeScreenModelSize();
    m_Handler = std::make_shared<MessageHandler>(*this);
}

VODodIvorWidgetContent::~VODodIvorWidgetContent() {
    ListenToEvents(false);
    if (m_WebView) {
        m_WebView->SetWebViewClient(nullptr);
        m_WebView->SetWebChromeClient(nullptr);
    }
}

void VODodIvorWidgetContent::ComputeScreenModelSize() {
    if (!RelatedAppInfo) return;
    m_ScreenModelHeight = RelatedAppInfo->screenHeight;
    m_ScreenModelWidth = RelatedAppInfo->appHeight != 0
                             ? RelatedAppInfo->screenHeight / static_cast<float>(RelatedAppInfo->appHeight) *
                                   static_cast<float>(RelatedAppInfo->appWidth)
                             : 0.0f;
}

engine::Ref<WebViewWidgetBarUI> VODodIvorWidgetContent::Bar() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBarUI>(
        dynamic_cast<WebViewWidgetBarUI*>(RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).Get()));
}

engine::Ref<WebViewWidgetBottomUI> VODodIvorWidgetContent::Bottom() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetBottomUI>(dynamic_cast<WebViewWidgetBottomUI*>(
        RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI).Get()));
}

engine::Ref<WebViewWidgetRightSideUI> VODodIvorWidgetContent::RightSide() const {
    if (!RelatedWidget) return {};
    return engine::Ref<WebViewWidgetRightSideUI>(dynamic_cast<WebViewWidgetRightSideUI*>(
        RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::RightSideUI).Get()));
}

void VODodIvorWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    if (!widget) return;
    widget->SetScaleEnabled(true);
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                             std::make_shared<WebViewWidgetBarAdapterFactory>(m_Handler));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                             std::make_shared<WebViewWidgetBottomAdapterFactory>(m_Handler));
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::RightSideUI,
                                             std::make_shared<WebViewWidgetRightSideAdapterFactory>(m_Handler));
}

void VODodIvorWidgetContent::ListenToEvents(bool listen) {
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = listen;
    const EventCenter::Handler frames(this, &VODodIvorWidgetContent::OnFrameInfoChanged);
    const EventCenter::Handler quit(this, &VODodIvorWidgetContent::OnReadyToQuit);
    const EventCenter::Handler mesh(this, &VODodIvorWidgetContent::OnMeshShapeUpdate);
    if (listen) {
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, frames);
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, frames);
        bus->AddEventListener(Constant::Event_Application_ReadyToQuit, quit);
        bus->AddEventListener(Constant::Event_WebViewModule_UpdateMeshShape, mesh);
    } else {
        bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, frames);
        bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, frames);
        bus->RemoveEventListener(Constant::Event_Application_ReadyToQuit, quit);
        bus->RemoveEventListener(Constant::Event_WebViewModule_UpdateMeshShape, mesh);
    }
}

void VODodIvorWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    // The window builds its bar (the object the bar factory puts under the FrontTopCenter anchor)
    // after Init has registered that factory: the bar's anchor is looked for in it once it opens.
    if (RelatedWidget) {
        engine::Ref<WebViewWidgetBarUI> bar = Bar();
        if (!bar || !bar->transform()->Find(BAR_RIGHT_ANCHOR)) ZVLogger::Error("{0} missing", BAR_RIGHT_ANCHOR);
    }
    ZVLogger::Info("[VODodIvorWidgetContent] OnOpen");
    ListenToEvents(true);
    m_WidgetOpenEventTime = TimeUtility::UnscaledTimeL();
    // The side panel stands in for the bar and the bottom row in the waterfall state only.
    const bool waterfall = WebViewMediator::CurrentWebBrowserState == WebBrowserState::Waterfall;
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->ShowContent(waterfall);
    CaculateWidgetSize(0);
    OpenWebView();
}

void VODodIvorWidgetContent::OnClose() {
    ZVLogger::Info("[VODodIvorWidgetContent] OnClose");
    if (WebViewMediator::layout5) WebViewMediator::layout5->CloseWeb(RelatedWidget);
    ListenToEvents(false);
    CloseWebView();
    LogPageLeaveEvent(RelatedAppInfo ? RelatedAppInfo->url : std::string());
    LogCloseEvent();
    WidgetContent::OnClose();
    if (WebViewMediator::isOneWebMax) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
    }
}

void VODodIvorWidgetContent::OnPickUp() {
    WidgetContent::OnPickUp();
    NativeAppInput::RaycastEnabled = false;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->OnPickUp();
    if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around) MoveAllWebToThis();
}

void VODodIvorWidgetContent::MoveAllWebToThis() {
    engine::Ref<Layout5> layout = WebViewMediator::layout5;
    if (!RelatedWidget || !layout) return;
    engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
    RelatedWidget->transform()->SetParent(home ? home->transform() : engine::Ref<engine::Transform>(), true);
    layout->transform()->SetParent(RelatedWidget->transform(), true);
    if (engine::Ref<MoveablePhysicsObject> physics = RelatedWidget->GetComponent<MoveablePhysicsObject>()) physics->SetScaleInfo();
}

void VODodIvorWidgetContent::AllWebLeaveThis() {
    engine::Ref<Layout5> layout = WebViewMediator::layout5;
    if (!RelatedWidget || !layout) return;
    layout->transform()->SetParent(RelatedWidget->transform()->parent(), true);
    layout->AllWidgetBeChild();
}

void VODodIvorWidgetContent::OnDrop() {
    WidgetContent::OnDrop();
    NativeAppInput::RaycastEnabled = true;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->OnDrop();
    if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around) AllWebLeaveThis();
    if (!RelatedWidget) return;
    // The physics of moving may leave a rigid body behind.
    if (engine::Ref<engine::Rigidbody> body = RelatedWidget->GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
}

void VODodIvorWidgetContent::OpenWebView() {
    if (!RelatedAppInfo) return;
    if (RelatedAppInfo->url.empty())
        OpenHomePage();
    else
        OpenWebViewByUrl(RelatedAppInfo->url);
}

void VODodIvorWidgetContent::OpenWebViewByUrl(const std::string& url) {
    // The agent is decided from the address about to load, also when it comes from outside (a
    // scan) while another page is open.
    if (!url.empty() && RelatedAppInfo) RelatedAppInfo->url = url;
    OnUpdateBrowseMode();
    OnUpdateDisplayAgent();
    LoadWebView(url);
}

void VODodIvorWidgetContent::OpenHomePage() {
    if (!m_WebViewHomePageUI) {
        if (RelatedAppInfo && RelatedAppInfo->GetExtraMessage().has_value()) {
            if (const auto* extra = std::any_cast<WebViewExtraInfo>(&RelatedAppInfo->GetExtraMessage()))
                CurrentBrowseMode = extra->browseMode;
            RelatedAppInfo->SetExtraMessage({});
        }
        CreateWebViewHomePageUI();
    }
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Show();
    UIOnWebHomePageOpen();
    IsDisplayUseMobileAgent = true;
}

void VODodIvorWidgetContent::CreateWebViewHomePageUI() {
    engine::Ref<WebViewHomePageUI> page =
        WebViewHomePageUIPool::SpawnOnWindow(RelatedWidget, engine::Vector2(m_ScreenModelWidth, m_ScreenModelHeight));
    if (!page) return;
    m_WebViewHomePageUI = page;
    page->m_WidgetContentHandler = m_Handler;
    OnUpdateBrowseMode();
    if (!page->IsDataFiled() && mvc::Facade::HasCore(WebViewModule::NAME))
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_HomePageFillData, page);
}

void VODodIvorWidgetContent::OnUpdateBrowseMode() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBrowseMode(CurrentBrowseMode);
    // The side panel's private mark follows the window as the bar's does.
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetBrowseMode(CurrentBrowseMode);
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->SetBrowseMode(CurrentBrowseMode);
}

void VODodIvorWidgetContent::OnUpdateDisplayAgent() {
    std::shared_ptr<WebViewConfigProxy> config = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewConfigProxy>(WebViewConfigProxy::NAME);
    IsDisplayUseMobileAgent = !(config && RelatedAppInfo && config->IsSuggestUsingPCAgent(RelatedAppInfo->url));
    UISetUseMobileAgent();
}

void VODodIvorWidgetContent::OnWebViewDisplayAgentChange(bool useMobileAgent) {
    IsDisplayUseMobileAgent = useMobileAgent;
    if (m_WebView && RelatedAppInfo) m_WebView->LoadURL(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void VODodIvorWidgetContent::LoadWebView(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    RelatedAppInfo->url = url;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Hide();
    UIOnWebHomePageClose();
    if (!m_WebView) CreateWebView();
    ZVLogger::Info(IsIncognito() ? "LoadWebView: isMobile = " + Bool(IsDisplayUseMobileAgent)
                                 : "LoadWebView: url = " + url + ", isMobile = " + Bool(IsDisplayUseMobileAgent));
    if (m_WebView) m_WebView->LoadURL(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void VODodIvorWidgetContent::CreateWebView() {
    if (!RelatedWidget || !RelatedAppInfo) return;
    m_WebView = VODodIvor::Create(RelatedWidget->transform(), RelatedAppInfo->appWidth, RelatedAppInfo->appHeight,
                                  IsDisplayUseMobileAgent);
    if (!m_WebView) {
        ZVLogger::Error("{0} missing", VODodIvor::TEMPLATE);
        return;
    }
    m_WebView->transform()->SetLocalPosition(engine::Vector3::zero);
    m_WebView->transform()->SetLocalRotation(engine::Quaternion::identity);
    // Raised on the Android main thread, where no engine handle may be read (the engine's object
    // table grows on the main thread): the event goes out from the main thread's queue.
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    engine::Ref<VODodIvor> view = m_WebView;
    std::shared_ptr<AppInfo> entry = RelatedAppInfo;
    m_WebView->OnCreateNativeWebView += [bus, view, entry] {
        MainThreadDispather::QueueOnMainThread([bus, view, entry] {
            if (bus) bus->DispatchEvent(Constant::Event_WebViewModule_OnCreateNativeWebView, view, entry);
        });
    };
    m_WebView->SetLogUrls(!IsIncognito());
    m_WebView->SetWebViewClient(this);
    m_WebView->SetWebChromeClient(this);
    UpdateWebViewShape();
}

void VODodIvorWidgetContent::UpdateWebViewShape() {
    if (!m_WebView || !RelatedAppInfo) return;
    SetWebViewRootSize(m_ScreenModelWidth, m_ScreenModelHeight);
    m_WebView->SetSize(RelatedAppInfo->appWidth, RelatedAppInfo->appHeight);
    m_WebView->UpdateMeshShape();
}

void VODodIvorWidgetContent::SetWebViewRootSize(float width, float height) {
    if (!m_WebView) return;
    m_WebView->transform()->SetLocalScale(engine::Vector3(width, height, AppSettings::UseCommonDesign() ? 0.5f : 1.0f));
}

void VODodIvorWidgetContent::CaculateWidgetSize(int appRotation) {
    const bool odd = appRotation % 2 == 1 || appRotation % 2 == -1;
    const float w = odd ? m_ScreenModelHeight : m_ScreenModelWidth;
    const float h = odd ? m_ScreenModelWidth : m_ScreenModelHeight;
    SetSize(engine::Vector3(w + m_AppOutsideSize.x, h + m_AppOutsideSize.y, m_AppOutsideSize.z));
    if (RelatedWidget) RelatedWidget->SetWidgetBarWidth(w);
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetBarWidth(w);
}

void VODodIvorWidgetContent::CloseWebView() {
    if (m_WebView) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_WebViewModule_OnCloseNativeWebView, m_WebView, RelatedAppInfo);
        m_WebView->SetWebViewClient(nullptr);
        m_WebView->SetWebChromeClient(nullptr);
        engine::Object::Destroy(m_WebView->sceneObject());
        m_WebView = {};
    }
    if (m_IconSprite) engine::Object::Destroy(m_IconSprite);
    m_IconSprite = {};
    m_ResourceIcon = {};
    WebViewHomePageUIPool::UnSpawnHomePageUI(m_WebViewHomePageUI);
    m_WebViewHomePageUI = {};
}

// --- Messages --------------------------------------------------------------------------------

void VODodIvorWidgetContent::HandleMessage(MessageHandler::Message& message) {
    using M = WebWindowMessages;
    const std::string& name = message.Name();
    const std::any& body = message.Body();
    if (name.empty()) return;
    if (name == M::EVENT_ON_BACK) {
        if (m_WebView) m_WebView->GoBack();
    } else if (name == M::EVENT_ON_FORWARD) {
        if (m_WebView) m_WebView->GoForward();
    } else if (name == M::EVENT_ON_REFRESH) {
        if (m_WebView) m_WebView->Refresh();
    } else if (name == M::EVENT_ZOOM_CHANGED) {
        if (const auto* zoom = std::any_cast<std::int32_t>(&body); zoom && m_WebView) m_WebView->SetZoom(*zoom);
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
    } else if (name == M::EVENT_ENTER_WATERFALL_STATE) {
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterWaterfallBrowserState, RelatedWidget);
    } else if (name == M::EVENT_EXIT_WATERFALL_STATE) {
        OnExitWaterfall();
    } else if (name == M::EVENT_ON_SCREEN_SHARE) {
        OnShareRequest();
    } else if (name == M::EVENT_START_SHARE) {
        if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) share->SetVideoShareProvider(this);
    }
}

void VODodIvorWidgetContent::OnSearch(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    if (RelatedAppInfo->url.empty()) {
        RelatedAppInfo->url = url;
        OpenWebView();
    } else {
        m_ValidatedUrl = url;
        RiskControl::ValidateBlacklist(url, false, nullptr, this);
        LoadWebView(url);
    }
    std::string resolved = url;
    try {
        resolved = NativeWebPresentation::GetPreferedUrl(url);
    } catch (const std::exception& e) {
        ZVLogger::Warning(std::string(TAG) + "GetPreferedUrl failed: " + e.what());
    }
    ScreenShareModule::DataAnalysis(resolved);
    LogPageRefreshEvent(resolved);
}

void VODodIvorWidgetContent::OnStar() {
    if (!m_WebView || !RelatedAppInfo) return;
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_AddBookmark,
                                                   WebViewMediator::AddBookmarkBody(RelatedAppInfo, m_WebView->GetTitle(), icon));
}

void VODodIvorWidgetContent::OnNewTab(const std::any& body) {
    const auto* request = std::any_cast<WebWindowMessages::NewTabRequest>(&body);
    if (!request || !RelatedWidget) return;
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        WebViewMediator::NewTabBody(request->first, request->second, RelatedWidget->transform()->localScale()));
}

void VODodIvorWidgetContent::OnExitWaterfall() {
    // Back to the surround state the layout stands upright in front of the wearer.
    if (WebViewMediator::LastStateBeforeWaterfall == WebBrowserState::Around && WebViewMediator::layout5)
        WebViewMediator::layout5->MoveToFrontPos(true);
    const char* notification = WebViewMediator::LastStateBeforeWaterfall == WebBrowserState::Around
                                   ? Constant::Event_WebViewModule_EnterAroundBrowserState
                                   : Constant::Event_WebViewModule_EnterFreeBrowserState;
    FacadeRefer::WebViewFacade()->SendNotification(notification, RelatedWidget);
}

void VODodIvorWidgetContent::OnShareRequest() { RequestWebShare(RelatedWidget, m_Handler.get()); }

// --- Page events -----------------------------------------------------------------------------

void VODodIvorWidgetContent::OnPageStarted() { ZVLogger::Info("[WebViewWidget] OnPageStarted"); }

void VODodIvorWidgetContent::OnPageFinished() {
    if (!m_WebView || !RelatedAppInfo) return;
    RelatedAppInfo->url = m_WebView->GetUrl();
    ZVLogger::Info("[WebViewWidget] OnPageFinished: {0}", LoggedUrl(RelatedAppInfo->url));
    UIRefreshStar();
}

void VODodIvorWidgetContent::OnReceivedTitle(const std::string& url, const std::string& title) {
    ZVLogger::Info("[VODodIvorWidgetContent] OnReceivedTitle: title = " + title);
    const std::string lastUrl = RelatedAppInfo ? RelatedAppInfo->url : std::string();
    OnWebViewRecevieUrl(url);
    OnWebViewReceiveTitle(url, title);
    if (lastUrl != url) {
        LogPageLeaveEvent(lastUrl);
        LogPageLoadEvent(url, lastUrl);
    }
}

void VODodIvorWidgetContent::OnWebViewRecevieUrl(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    // The shared page moving by itself (a followed link) is checked as a typed address is; the
    // guests then follow it.
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    const bool shared = share && share->InRoom() && share->VideoShareProvider() == this;
    const bool moved = shared && !RelatedAppInfo->url.empty() && url != RelatedAppInfo->url && url != m_ValidatedUrl;
    RelatedAppInfo->url = url;
    if (moved) {
        m_ValidatedUrl = url;
        RiskControl::ValidateBlacklist(url, false, nullptr, this);
    }
    UIRefreshStar();
}

void VODodIvorWidgetContent::OnWebViewReceiveTitle(const std::string& url, const std::string& title) {
    UISetTitle(title);
    if (IsIncognito()) return;
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(url, title, RelatedAppInfo ? RelatedAppInfo->iconTexturePath : std::string(), {}, {});
}

void VODodIvorWidgetContent::OnReceivedIcon(const std::string& url, const WebViewFavicon& favicon) {
    ZVLogger::Info("[WebViewWidget] OnReceivedIcon: {0}", LoggedUrl(url));
    engine::Ref<engine::Sprite> sprite = GetFaviconFromResources(url);
    if (!sprite) {
        favicon.Update(m_IconSprite);
        sprite = m_IconSprite;
    }
    UISetIcon(sprite);
    OnWebViewPageLoaded();
}

void VODodIvorWidgetContent::OnWebViewPageLoaded() {
    if (IsIncognito() || !RelatedAppInfo) return;
    const std::string title = m_WebView ? m_WebView->GetTitle() : std::string();
    engine::Ref<engine::Sprite> icon;
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) icon = bar->GetWidgetIcon();
    LastSnapshotTexture = TakeSnapshot();
    if (std::shared_ptr<WebViewHistoryProxy> history = GetWebViewHistoryProxy())
        history->OnWebViewLoad(RelatedAppInfo->url, title, RelatedAppInfo->iconTexturePath, WebPageEvents::CopyOfIcon(icon), LastSnapshotTexture);
    OnUIEvent_SnapshotChange.Invoke(LastSnapshotTexture);
}

engine::Ref<engine::Sprite> VODodIvorWidgetContent::GetFaviconFromResources(const std::string& url) {
    AppInfo::IconSprite sprite = WebPageEvents::FaviconFromResources(url);
    if (!sprite) return {};
    m_ResourceIcon = sprite;
    return m_ResourceIcon.Get();
}

std::shared_ptr<WebViewHistoryProxy> VODodIvorWidgetContent::GetWebViewHistoryProxy() {
    if (!m_WebViewHistoryProxy)
        m_WebViewHistoryProxy = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    return m_WebViewHistoryProxy;
}

engine::Ref<engine::Texture2D> VODodIvorWidgetContent::TakeSnapshot() {
    const float now = TimeUtility::UnscaledTime();
    if (now - m_LastSnapshotTime < k_TakeSnapshotMinInterval) return LastSnapshotTexture;
    m_LastSnapshotTime = now;
    engine::Ref<engine::Texture> source = GetShareTexture();
    if (!source) return {};
    return WebViewHistoryProxy::TakeSnapShot(source);
}

engine::Ref<engine::Texture> VODodIvorWidgetContent::GetShareTexture() {
    if (!m_WebView || m_WebView->IsEnterXR() || !m_WebView->m_Screen2D) return {};
    return m_WebView->m_Screen2D->MainTexture();
}

bool VODodIvorWidgetContent::ShowsWebViewContainer(const phone::JavaObject& container) const {
    if (!m_WebView) return false;
    const std::shared_ptr<NativeZVWebViewContainer> native = m_WebView->container();
    return native && native->NativeEqual(container);
}

bool VODodIvorWidgetContent::ShowsWebView(const std::any& closedWebView) const {
    if (!m_WebView) return false;
    const VODodIvor* closed = nullptr;
    if (const auto* pointer = std::any_cast<VODodIvor*>(&closedWebView))
        closed = *pointer;
    else if (const auto* ref = std::any_cast<engine::Ref<VODodIvor>>(&closedWebView))
        closed = ref->Get();
    return closed != nullptr && closed == m_WebView.Get();
}

bool VODodIvorWidgetContent::CopyShareVideo(const engine::Ref<engine::RenderTexture>& renderTexture) {
    return CopyPageToShare(GetShareTexture(), renderTexture, m_VODodIvorMat, SHARE_SHADER);
}

// --- Browser states ---------------------------------------------------------------------------

void VODodIvorWidgetContent::OnAdaptToWebBrowser(const BrowserMainInfo& browserMainInfo) {
    ZVLogger::Info(std::string("[VODodIvorWidgetContent] OnAdaptToWebBrowserState: ") +
                   StateName(WebViewMediator::CurrentWebBrowserState));
    if (!RelatedWidget || !RelatedAppInfo) return;
    engine::Ref<WebViewWidgetBarUI> bar = Bar();
    engine::Ref<WebViewWidgetBottomUI> bottom = Bottom();
    engine::Ref<WebViewWidgetRightSideUI> right = RightSide();
    const auto showParts = [&](bool barAndBottom) {
        if (bar) bar->ShowContent(barAndBottom);
        if (bottom) bottom->ShowContent(barAndBottom);
        if (right) right->ShowContent(!barAndBottom);
    };
    switch (browserMainInfo.browserState) {
        case WebBrowserState::Freestyle:
        case WebBrowserState::Around: {
            RelatedWidget->sceneObject()->SetActive(true);
            // The home centre is looked for, not made: a browser window never brings one up. Without
            // one the window leaves the waterfall's view for the scene's root, not to hide with it.
            engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
            RelatedWidget->transform()->SetParent(home ? home->transform() : engine::Ref<engine::Transform>(), true);
            RelatedAppInfo->appWidth = AppSettings::DefaultWebViewWidth();
            RelatedAppInfo->appHeight = AppSettings::DefaultWebViewHeight();
            RelatedAppInfo->screenHeight = 0.7f;
            ComputeScreenModelSize();
            showParts(true);
            break;
        }
        case WebBrowserState::Waterfall: {
            engine::Ref<engine::Transform> window = RelatedWidget->transform();
            window->SetParent(browserMainInfo.centerAnchor, false);
            window->SetLocalPosition(engine::Vector3::zero);
            window->SetLocalRotation(engine::Quaternion::identity);
            window->SetLocalScale(browserMainInfo.widgetScaleInWaterfall);
            if (engine::Ref<engine::Rigidbody> body = RelatedWidget->GetComponent<engine::Rigidbody>())
                engine::Object::Destroy(body);
            RelatedAppInfo->appWidth = AppSettings::DefaultWebViewWidth();
            RelatedAppInfo->appHeight = 4 * AppSettings::DefaultWebViewHeight();
            RelatedAppInfo->screenHeight = 2.8f;
            ComputeScreenModelSize();
            showParts(false);
            break;
        }
        default:
            return;
    }
    CaculateWidgetSize(0);
    UpdateWebViewShape();
}

// --- Relays to the controls -------------------------------------------------------------------

void VODodIvorWidgetContent::UIRefreshStar() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->RefreshStar();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->RefreshStar();
}

void VODodIvorWidgetContent::UISetTitle(const std::string& title) {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetTitle(title);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetWidgetTitle(title);
    OnUIEvent_TitleChange.Invoke(title);
}

void VODodIvorWidgetContent::UISetIcon(const engine::Ref<engine::Sprite>& sprite) {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetWidgetIcon(sprite);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetWidgetIcon(sprite);
    OnUIEvent_IconChange.Invoke(sprite);
}

void VODodIvorWidgetContent::UISetUseMobileAgent() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->SetUseMobileAgent(IsDisplayUseMobileAgent);
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->SetUseMobileAgent(IsDisplayUseMobileAgent);
}

void VODodIvorWidgetContent::UIOnWebHomePageOpen() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->OnWebHomePageOpen();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->OnWebHomePageOpen();
}

void VODodIvorWidgetContent::UIOnWebHomePageClose() {
    if (engine::Ref<WebViewWidgetBarUI> bar = Bar()) bar->OnWebHomePageClose();
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->OnWebHomePageClose();
}

void VODodIvorWidgetContent::OnFrameInfoChanged(const std::any&, const EventCenter::Args& args) {
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    if (!frame || !*frame || !(*frame)->appInfo || !RelatedAppInfo) return;
    const AppInfo& entry = *(*frame)->appInfo;
    if (entry.appType() == APPType::WebView && entry.url == RelatedAppInfo->url) UIRefreshStar();
}

void VODodIvorWidgetContent::OnReadyToQuit(const std::any&, const EventCenter::Args&) { LogCloseEvent(); }

void VODodIvorWidgetContent::OnMeshShapeUpdate(const std::any&, const EventCenter::Args&) {
    if (m_WebView) m_WebView->UpdateMeshShape();
}

// --- Analytics --------------------------------------------------------------------------------

std::string VODodIvorWidgetContent::LoggedUrl(const std::string& url) const {
    // An Incognito window keeps its addresses out of the log, which the phone keeps on file.
    return IsIncognito() ? std::string("(private)") : url;
}

void VODodIvorWidgetContent::LogPageLoadEvent(const std::string& url, const std::string& lastUrl) {
    m_PageLoadEventTime = TimeUtility::UnscaledTimeL();
    ScreenShareModule::DataAnalysis(url);
    WebPageEvents::LogPageLoad(RelatedAppInfo.get(), IsIncognito(), url, lastUrl);
}

void VODodIvorWidgetContent::LogPageLeaveEvent(const std::string& lastUrl) {
    if (!m_PageLoadEventTime) return;
    WebPageEvents::LogPageLeave(RelatedAppInfo.get(), IsIncognito(), lastUrl, *m_PageLoadEventTime);
}

void VODodIvorWidgetContent::LogCloseEvent() {
    ZVLogger::Info("[WebViewWidgetContent] LogCloseEvent");
    if (m_IsCloseEventLogged) return;
    m_IsCloseEventLogged = true;
    WebPageEvents::LogClose(RelatedAppInfo.get(), IsIncognito(), m_WidgetOpenEventTime);
}

void VODodIvorWidgetContent::LogPageRefreshEvent(const std::string& resolvedUrl) {
    WebPageEvents::LogPageRefresh(RelatedAppInfo.get(), IsIncognito(), resolvedUrl);
}

}  // namespace dirudu
