/*
 * Runs the contents of one browser window: it makes a web view for the first address, loads pages
 * into it, keeps it in step with the window's size and takes it down at the close. Addresses from
 * the entry, a search or outside end up in RelatedAppInfo->url, which the page callbacks then keep
 * up to date. The agent in IsDisplayUseMobileAgent has to be settled before a load, because both
 * creating the view and loading an address read it. A new arrangement first changes the entry's
 * page size, then the window, then the web view. Closing detaches this object from the view before
 * the view is destroyed.
 */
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

// Writes the flag as a word for the log, where std::to_string would give 1 or 0.
std::string Bool(bool value) { return value ? "True" : "False"; }

// A value outside the three enumerators drops out of the switch and gives an empty string, so the
// log line can still be put together.
const char* StateName(WebBrowserState state) {
    switch (state) {
        case WebBrowserState::Freestyle: return "Freestyle";
        case WebBrowserState::Waterfall: return "Waterfall";
        case WebBrowserState::Around: return "Around";
    }
    return "";
}

}  // namespace

VODodIvorWidgetContent::VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo)
    : WebPageWindowContent(std::move(appInfo), "[VODodIvorWidgetContent] ") {}

VODodIvorWidgetContent::~VODodIvorWidgetContent() {
    // A virtual call made in a destructor runs this class's own version, so the mesh-shape handler
    // registered with this object is named for removal here.
    ListenToEvents(false);
    if (m_WebView) {
        // The view was given this object as a plain pointer in both client roles, so the pointers
        // are withdrawn before the object goes. After CloseWebView the handle is empty and there
        // is nothing to withdraw.
        m_WebView->SetWebViewClient(nullptr);
        m_WebView->SetWebChromeClient(nullptr);
    }
}

void VODodIvorWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    // The base is initialised even for a null widget; everything after this point needs a real
    // one.
    if (!widget) return;
    widget->SetScaleEnabled(true);
    SetBarAndBottomFactories(widget);
    widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::RightSideUI,
                                             std::make_shared<WebViewWidgetRightSideAdapterFactory>(m_Handler));
}

// The same event and handler pair is passed in both directions, so the call with false names
// exactly what the call with true added. A further event belongs in this list, not in a separate
// call.
void VODodIvorWidgetContent::ListenToEvents(bool listen) {
    ListenToWindowEvents(listen, {{Constant::Event_WebViewModule_UpdateMeshShape,
                                   EventCenter::Handler(this, &VODodIvorWidgetContent::OnMeshShapeUpdate)}});
}

void VODodIvorWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    BeginOpen();
    // The side panel stands in for the bar and the bottom row in the waterfall state only.
    const bool waterfall = WebViewMediator::CurrentWebBrowserState == WebBrowserState::Waterfall;
    // Only the side panel is set here; the bar and the bottom row are switched together with it in
    // OnAdaptToWebBrowser.
    if (engine::Ref<WebViewWidgetRightSideUI> right = RightSide()) right->ShowContent(waterfall);
    // Sizing comes before the page opens: a view created by OpenWebView is scaled at once from
    // m_ScreenModelWidth and m_ScreenModelHeight.
    CaculateWidgetSize(0);
    OpenWebView();
}

void VODodIvorWidgetContent::OnClose() {
    ZVLogger::Info("[VODodIvorWidgetContent] OnClose");
    // The ring layout is told while the window still has its web view; the view is destroyed two
    // steps later.
    if (WebViewMediator::layout5) WebViewMediator::layout5->CloseWeb(RelatedWidget);
    ListenToEvents(false);
    // Sends the closing event and destroys the view before the base finishes its own part in
    // EndClose.
    CloseWebView();
    EndClose();
    // Sent last, when this window's page is already gone. The flag is only read here, not cleared.
    if (WebViewMediator::isOneWebMax) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
    }
}

void VODodIvorWidgetContent::OnPickUp() {
    WidgetContent::OnPickUp();
    // This flag is static, so it reaches beyond this window. OnDrop turns it on again, which means
    // each pick-up has to be followed by a drop.
    NativeAppInput::RaycastEnabled = false;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->OnPickUp();
    if (WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around) MoveAllWebToThis();
}

// Turns the hierarchy round for the time of the hold: the ring layout becomes a child of the held
// window, so moving the window carries the layout along. AllWebLeaveThis turns it back.
void VODodIvorWidgetContent::MoveAllWebToThis() {
    engine::Ref<Layout5> layout = WebViewMediator::layout5;
    if (!RelatedWidget || !layout) return;
    engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
    // The window goes to the home centre, or to no parent, before the layout is hung on it. Were
    // the window still below the layout, the next line would ask for a cycle of parents.
    RelatedWidget->transform()->SetParent(home ? home->transform() : engine::Ref<engine::Transform>(), true);
    layout->transform()->SetParent(RelatedWidget->transform(), true);
    // Called after both changes of parent, so it works on the hierarchy that holds while the
    // window is carried.
    if (engine::Ref<MoveablePhysicsObject> physics = RelatedWidget->GetComponent<MoveablePhysicsObject>()) physics->SetScaleInfo();
}

void VODodIvorWidgetContent::AllWebLeaveThis() {
    engine::Ref<Layout5> layout = WebViewMediator::layout5;
    if (!RelatedWidget || !layout) return;
    // The layout becomes a sibling of the window first. As long as it hangs below the window, the
    // window cannot be made its child, so AllWidgetBeChild has to come second.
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
    // An empty address leaves the entry's own address as it was: mode and agent are still worked
    // out, and LoadWebView then returns without loading.
    OnUpdateBrowseMode();
    OnUpdateDisplayAgent();
    LoadWebView(url);
}

void VODodIvorWidgetContent::OnUpdateDisplayAgent() {
    // Replaces whatever agent was set before, including one chosen by hand through
    // OnWebViewDisplayAgentChange. The control is refreshed afterwards, once the flag has its new
    // value.
    IsDisplayUseMobileAgent = SuggestsMobileAgent();
    UISetUseMobileAgent();
}

void VODodIvorWidgetContent::OnWebViewDisplayAgentChange(bool useMobileAgent) {
    IsDisplayUseMobileAgent = useMobileAgent;
    // The agent travels with the load request, so a change takes effect by loading the current
    // address again. Without a view the choice is just stored, and a later LoadWebView passes it
    // on.
    if (m_WebView && RelatedAppInfo) m_WebView->LoadURL(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void VODodIvorWidgetContent::LoadWebView(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    // Stored before the load because LoadURL below, and a reload after a change of agent, take the
    // address from the entry.
    RelatedAppInfo->url = url;
    if (m_WebViewHomePageUI) m_WebViewHomePageUI->Hide();
    UIOnWebHomePageClose();
    // The view is made on the first load and reused for later ones. Creation can leave m_WebView
    // empty, with no widget or a missing template, hence the second test before LoadURL.
    if (!m_WebView) CreateWebView();
    // In Incognito the message carries only the agent flag and leaves the address out.
    ZVLogger::Info(IsIncognito() ? "LoadWebView: isMobile = " + Bool(IsDisplayUseMobileAgent)
                                 : "LoadWebView: url = " + url + ", isMobile = " + Bool(IsDisplayUseMobileAgent));
    if (m_WebView) m_WebView->LoadURL(RelatedAppInfo->url, IsDisplayUseMobileAgent);
}

void VODodIvorWidgetContent::CreateWebView() {
    if (!RelatedWidget || !RelatedAppInfo) return;
    // Created under the widget's transform with the page's size in pixels; the size in the scene
    // is set separately by UpdateWebViewShape at the end.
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
    // The callback captures these copies and not this, because the queued call may run after the
    // window's content has gone.
    engine::Ref<VODodIvor> view = m_WebView;
    std::shared_ptr<AppInfo> entry = RelatedAppInfo;
    m_WebView->OnCreateNativeWebView += [bus, view, entry] {
        // The outer lambda only passes the handles on. Testing or using them belongs in the inner
        // one, which runs on the main thread.
        MainThreadDispather::QueueOnMainThread([bus, view, entry] {
            if (bus) bus->DispatchEvent(Constant::Event_WebViewModule_OnCreateNativeWebView, view, entry);
        });
    };
    // Set at creation, before LoadWebView sends the first address to the view.
    m_WebView->SetLogUrls(!IsIncognito());
    // From here on the view calls back into this object through plain pointers, which CloseWebView
    // and the destructor take away again.
    m_WebView->SetWebViewClient(this);
    m_WebView->SetWebChromeClient(this);
    UpdateWebViewShape();
}

void VODodIvorWidgetContent::UpdateWebViewShape() {
    if (!m_WebView || !RelatedAppInfo) return;
    // Two measures meet here: the transform is scaled by the model size, while SetSize takes the
    // page's pixels. The mesh is updated last, when both are in place.
    SetWebViewRootSize(m_ScreenModelWidth, m_ScreenModelHeight);
    m_WebView->SetSize(RelatedAppInfo->appWidth, RelatedAppInfo->appHeight);
    m_WebView->UpdateMeshShape();
}

void VODodIvorWidgetContent::SetWebViewRootSize(float width, float height) {
    if (!m_WebView) return;
    // The model size is used directly as the scale, and only the depth depends on the design. A
    // model 1.2 wide and 0.7 high gets the scale (1.2, 0.7, 0.5) in the common design and (1.2,
    // 0.7, 1) otherwise.
    m_WebView->transform()->SetLocalScale(engine::Vector3(width, height, AppSettings::UseCommonDesign() ? 0.5f : 1.0f));
}

void VODodIvorWidgetContent::CaculateWidgetSize(int appRotation) { SizeWindow(appRotation, m_AppOutsideSize); }

void VODodIvorWidgetContent::CloseWebView() {
    if (m_WebView) {
        // Listeners are told before the view is destroyed, so the handle they receive still stands
        // for an existing view. ShowsWebView can match that handle against a window's own.
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_WebViewModule_OnCloseNativeWebView, m_WebView, RelatedAppInfo);
        m_WebView->SetWebViewClient(nullptr);
        m_WebView->SetWebChromeClient(nullptr);
        engine::Object::Destroy(m_WebView->sceneObject());
        // Emptying the handle makes a second call skip this block and lets a later LoadWebView
        // create a new view.
        m_WebView = {};
    }
    // Runs also for a window that never left its home page and so has no view to close.
    ReleaseIconAndHomePage();
}

// --- Messages --------------------------------------------------------------------------------

void VODodIvorWidgetContent::HandleMessage(MessageHandler::Message& message) {
    using M = WebWindowMessages;
    const std::string& name = message.Name();
    const std::any& body = message.Body();
    // The base sees each named message first, and one it reports as handled does not reach the
    // chain below.
    if (name.empty() || HandleWindowMessage(name, body)) return;
    if (name == M::EVENT_ON_BACK) {
        if (m_WebView) m_WebView->GoBack();
    } else if (name == M::EVENT_ON_FORWARD) {
        if (m_WebView) m_WebView->GoForward();
    } else if (name == M::EVENT_ON_REFRESH) {
        if (m_WebView) m_WebView->Refresh();
    } else if (name == M::EVENT_ZOOM_CHANGED) {
        // The pointer form of any_cast gives null for another type instead of throwing. A zoom
        // sent as a float or a 64-bit integer is therefore ignored; the sender has to use
        // std::int32_t.
        if (const auto* zoom = std::any_cast<std::int32_t>(&body); zoom && m_WebView) m_WebView->SetZoom(*zoom);
    } else if (name == M::EVENT_ENTER_WATERFALL_STATE) {
        // Only asks for the change. The window's own new parent, size and parts are set in
        // OnAdaptToWebBrowser.
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterWaterfallBrowserState, RelatedWidget);
    } else if (name == M::EVENT_EXIT_WATERFALL_STATE) {
        OnExitWaterfall();
    }
}

void VODodIvorWidgetContent::OnSearch(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    // An entry without an address is still on its home page, so the search goes the full way
    // through OpenWebView, which also picks the agent. With a page open, LoadWebView keeps the
    // agent in use.
    if (RelatedAppInfo->url.empty()) {
        RelatedAppInfo->url = url;
        OpenWebView();
    } else {
        // Remembered before the load, so that OnWebViewRecevieUrl does not send the same address
        // to the check again when the view reports it.
        m_ValidatedUrl = url;
        RiskControl::ValidateBlacklist(url, false, nullptr, this);
        LoadWebView(url);
    }
    ReportSearch(url);
}

std::optional<std::string> VODodIvorWidgetContent::PageTitle() const {
    // No value means there is no view, which is different from a page whose title is empty.
    if (!m_WebView) return std::nullopt;
    return m_WebView->GetTitle();
}

void VODodIvorWidgetContent::OnExitWaterfall() {
    // Back to the surround state the layout stands upright in front of the wearer.
    if (WebViewMediator::LastStateBeforeWaterfall == WebBrowserState::Around && WebViewMediator::layout5)
        WebViewMediator::layout5->MoveToFrontPos(true);
    // Any earlier state other than Around leads to the free arrangement.
    const char* notification = WebViewMediator::LastStateBeforeWaterfall == WebBrowserState::Around
                                   ? Constant::Event_WebViewModule_EnterAroundBrowserState
                                   : Constant::Event_WebViewModule_EnterFreeBrowserState;
    FacadeRefer::WebViewFacade()->SendNotification(notification, RelatedWidget);
}

// --- Page events -----------------------------------------------------------------------------

void VODodIvorWidgetContent::OnPageStarted() { ZVLogger::Info("[WebViewWidget] OnPageStarted"); }

void VODodIvorWidgetContent::OnPageFinished() {
    if (!m_WebView || !RelatedAppInfo) return;
    // The address the view reports replaces the requested one, so after a redirect the entry holds
    // the page that was reached. The star is refreshed after that.
    RelatedAppInfo->url = m_WebView->GetUrl();
    ZVLogger::Info("[WebViewWidget] OnPageFinished: {0}", LoggedUrl(RelatedAppInfo->url));
    UIRefreshStar();
}

void VODodIvorWidgetContent::OnReceivedTitle(const std::string& url, const std::string& title) {
    ZVLogger::Info("[VODodIvorWidgetContent] OnReceivedTitle: title = " + title);
    OnPageTitle(url, title);
}

void VODodIvorWidgetContent::OnWebViewRecevieUrl(const std::string& url) {
    if (url.empty() || !RelatedAppInfo) return;
    // The shared page moving by itself (a followed link) is checked as a typed address is; the
    // guests then follow it.
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    const bool shared = share && share->InRoom() && share->VideoShareProvider() == this;
    // Worked out before the entry's address is overwritten, as the comparison would otherwise
    // never find a difference. Example: the entry holds A and the view reports B, so B is checked
    // and remembered; a second report of B equals the entry and is passed over. A first address,
    // with the entry still empty, does not count as a move.
    const bool moved = shared && !RelatedAppInfo->url.empty() && url != RelatedAppInfo->url && url != m_ValidatedUrl;
    RelatedAppInfo->url = url;
    if (moved) {
        m_ValidatedUrl = url;
        RiskControl::ValidateBlacklist(url, false, nullptr, this);
    }
    UIRefreshStar();
}

void VODodIvorWidgetContent::OnReceivedIcon(const std::string& url, const WebViewFavicon& favicon) {
    ZVLogger::Info("[WebViewWidget] OnReceivedIcon: {0}", LoggedUrl(url));
    ShowPageIcon(url, &favicon);
    // The page-loaded step hangs on the icon's arrival, not on OnPageFinished, and follows
    // ShowPageIcon.
    OnWebViewPageLoaded();
}

void VODodIvorWidgetContent::OnPageSnapshot(const engine::Ref<engine::Texture2D>& snapshot) {
    // Stored before the event goes out, so a listener that reads LastSnapshotTexture finds the
    // same picture it was handed.
    LastSnapshotTexture = snapshot;
    OnUIEvent_SnapshotChange.Invoke(LastSnapshotTexture);
}

engine::Ref<engine::Texture2D> VODodIvorWidgetContent::TakeSnapshot() {
    // Two requests 0.4 seconds apart give one new snapshot, and the second gets the stored one.
    // That is empty until OnPageSnapshot has delivered a first picture, as this method does not
    // store its result.
    if (!SnapshotDue(k_TakeSnapshotMinInterval)) return LastSnapshotTexture;
    engine::Ref<engine::Texture> source = GetShareTexture();
    if (!source) return {};
    return WebViewHistoryProxy::TakeSnapShot(source);
}

engine::Ref<engine::Texture> VODodIvorWidgetContent::GetShareTexture() {
    // No texture is given while the view is in XR or has no flat screen; TakeSnapshot then returns
    // nothing as well.
    if (!m_WebView || m_WebView->IsEnterXR() || !m_WebView->m_Screen2D) return {};
    return m_WebView->m_Screen2D->MainTexture();
}

bool VODodIvorWidgetContent::ShowsWebViewContainer(const phone::JavaObject& container) const {
    if (!m_WebView) return false;
    const std::shared_ptr<NativeZVWebViewContainer> native = m_WebView->container();
    // The native side decides on identity, since JNI can hand out different references to one Java
    // object and comparing them as C++ values would miss a match.
    return native && native->NativeEqual(container);
}

bool VODodIvorWidgetContent::ShowsWebView(const std::any& closedWebView) const {
    if (!m_WebView) return false;
    const VODodIvor* closed = nullptr;
    // The sender may be held as a plain pointer or as a Ref, and any_cast needs the exact type.
    // Anything else leaves closed null, and the answer is false.
    if (const auto* pointer = std::any_cast<VODodIvor*>(&closedWebView))
        closed = *pointer;
    else if (const auto* ref = std::any_cast<engine::Ref<VODodIvor>>(&closedWebView))
        closed = ref->Get();
    return closed != nullptr && closed == m_WebView.Get();
}

// --- Browser states ---------------------------------------------------------------------------

void VODodIvorWidgetContent::OnAdaptToWebBrowser(const BrowserMainInfo& browserMainInfo) {
    ZVLogger::Info(std::string("[VODodIvorWidgetContent] OnAdaptToWebBrowserState: ") +
                   StateName(WebViewMediator::CurrentWebBrowserState));
    if (!RelatedWidget || !RelatedAppInfo) return;
    engine::Ref<WebViewWidgetBarUI> bar = Bar();
    engine::Ref<WebViewWidgetBottomUI> bottom = Bottom();
    engine::Ref<WebViewWidgetRightSideUI> right = RightSide();
    // The bar and bottom row on one side and the side panel on the other exclude each other, so
    // one flag drives all three. A part that does not exist is skipped.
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
            // Pixel size and screen height are both written before ComputeScreenModelSize is
            // called; keep that order when changing either.
            RelatedAppInfo->screenHeight = 0.7f;
            ComputeScreenModelSize();
            showParts(true);
            break;
        }
        case WebBrowserState::Waterfall: {
            engine::Ref<engine::Transform> window = RelatedWidget->transform();
            window->SetParent(browserMainInfo.centerAnchor, false);
            // Position, rotation and scale are all set anew after the change of parent, so nothing
            // of the window's earlier placement shifts it from the anchor.
            window->SetLocalPosition(engine::Vector3::zero);
            window->SetLocalRotation(engine::Quaternion::identity);
            window->SetLocalScale(browserMainInfo.widgetScaleInWaterfall);
            // A rigid body left from an earlier move would let physics pull the window away from
            // its anchor.
            if (engine::Ref<engine::Rigidbody> body = RelatedWidget->GetComponent<engine::Rigidbody>())
                engine::Object::Destroy(body);
            RelatedAppInfo->appWidth = AppSettings::DefaultWebViewWidth();
            // Four times the pixels go with four times the screen height, 2.8 against 0.7, so the
            // page keeps its density. With a default height of 800, 3200 pixels over 2.8 equal 800
            // over 0.7.
            RelatedAppInfo->appHeight = 4 * AppSettings::DefaultWebViewHeight();
            RelatedAppInfo->screenHeight = 2.8f;
            ComputeScreenModelSize();
            showParts(false);
            break;
        }
        default:
            // An unknown state leaves at once, without resizing anything.
            return;
    }
    // The window is sized first, then the view inside it. On the home page there is no view and
    // the second call does nothing.
    CaculateWidgetSize(0);
    UpdateWebViewShape();
}

// --- Relays to the controls -------------------------------------------------------------------

void VODodIvorWidgetContent::UISetTitle(const std::string& title) {
    WebPageWindowContent::UISetTitle(title);
    // The base handles the title first; the event then passes it on to outside listeners.
    // UISetIcon follows the same order.
    OnUIEvent_TitleChange.Invoke(title);
}

void VODodIvorWidgetContent::UISetIcon(const engine::Ref<engine::Sprite>& sprite) {
    WebPageWindowContent::UISetIcon(sprite);
    OnUIEvent_IconChange.Invoke(sprite);
}

void VODodIvorWidgetContent::OnMeshShapeUpdate(const std::any&, const EventCenter::Args&) {
    // Sender and arguments are not needed, since the event is only a signal to rebuild the mesh. A
    // window on its home page has none and ignores it.
    if (m_WebView) m_WebView->UpdateMeshShape();
}

// --- Analytics --------------------------------------------------------------------------------

std::string VODodIvorWidgetContent::LoggedUrl(const std::string& url) const {
    // An Incognito window keeps its addresses out of the log, which the phone keeps on file.
    return IsIncognito() ? std::string("(private)") : url;
}

}  // namespace dirudu
