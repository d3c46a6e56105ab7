/*
 * Runs an Android web page inside the 3D scene, shown through a 2D texture or, in an immersive
 * session, on an overlay surface. Init starts a routine that builds the container on the Android
 * main thread, gives it the texture and adds it to the layout; page commands are later posted to
 * that same thread. Page events travel the other way: they write the Shared state on arrival and
 * queue the rest for the engine's main thread. Shared is where the threads meet, and it can
 * outlive the view for steps that are still queued.
 */
#include "apps/browser/XRWebViewBase.h"

#include <exception>

#include "android/web/NativeWebPreferredUrls.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/native/NativeHandler.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "apps/browser/native/WebViewFavicon.h"
#include "apps/browser/native/WebViewScreen2D.h"
#include "apps/browser/native/WebViewScreen3D.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "phone/JavaException.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"
#include "ui/localization/Localization.h"
#include "ui/math/CurveMeshObject.h"
#include "ui/math/MeshUtility.h"

namespace dirudu {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// "scheme://host" of an address, as far as it has them: what the wearer is asked to open.
std::string SchemeAndHost(const std::string& url) {
    // Text without a colon has no scheme and is returned whole. Otherwise the host starts behind
    // the colon, or behind the two slashes that follow it, and a port stays with it: port 8443 is
    // still shown after the host name.
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos) return url;
    const std::string scheme = url.substr(0, colon);
    std::size_t start = colon + 1;
    if (url.compare(start, 2, "//") == 0) start += 2;
    const std::size_t end = url.find_first_of("/?#", start);
    // The cut at the first slash, question mark or hash comes before the credentials are removed,
    // so an @ in a path or query is not mistaken for their end. Among several @ signs the last one
    // counts.
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials before the host are not shown.
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    return scheme + "://" + host;
}

// The loopback services speak plain http; every other search engine is asked over https.
bool IsLoopbackHost(const std::string& host) {
    // The port is cut off at the last colon, so localhost:8080 is compared as localhost; a name
    // without a colon is compared whole.
    const std::string name = host.substr(0, host.rfind(':') == std::string::npos ? host.size() : host.rfind(':'));
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// The authority of the services' address ("http://127.0.0.1:8080" -> "127.0.0.1:8080").
std::string AuthorityOf(const std::string& address) {
    std::size_t start = address.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    // Without a slash, question mark or hash, everything behind the scheme is the authority.
    // substr takes a length, hence end - start.
    const std::size_t end = address.find_first_of("/?#", start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

// ---------------------------------------------------------------------------------- shared state

std::string XRWebViewBase::Shared::GetUrl() const {
    // Returned as a copy made under the lock: page events write the string on an Android thread
    // while the main thread reads it, so no reference to it may leave this method.
    std::lock_guard lock(Lock);
    return Url;
}

std::string XRWebViewBase::Shared::GetTitle() const {
    std::lock_guard lock(Lock);
    return Title;
}

void XRWebViewBase::Shared::SetUrl(std::string url) {
    std::lock_guard lock(Lock);
    Url = std::move(url);
}

void XRWebViewBase::Shared::SetTitle(std::string title) {
    std::lock_guard lock(Lock);
    Title = std::move(title);
}

// ---------------------------------------------------------------------------------- page events

// The container's page events. On arrival (an Android thread) only the shared state is touched;
// the rest goes to the main thread, where the view is looked up again, as it may be gone.
class XRWebViewBase::PageEvents : public NativeZVWebView::IWebEventListener {
public:
    // The state is held strongly, so storing and logging work even after the view has gone; the
    // view itself is only a Ref that is asked on the main thread.
    PageEvents(std::shared_ptr<Shared> shared, engine::Ref<XRWebViewBase> view)
        : m_Shared(std::move(shared)), m_View(view) {}

    void OnImmersiveSessionStart() override {
        Log("EnterXR");
        OnMain([](XRWebViewBase& view) { view.StartCoroutine(view.EnterXRRoutine()); });
    }
    void OnImmersiveSessionEnd() override {
        Log("ExitXR");
        OnMain([](XRWebViewBase& view) { view.ExitXR(); });
    }
    void OnReceivedTitle(const std::string& url, const std::string& title) override {
        // Address and title are locked one after the other, not together: a reader on another
        // thread may briefly see the new address with the old title.
        m_Shared->SetUrl(url);
        m_Shared->SetTitle(title);
        Log("Received title: " + title);
        OnMain([url](XRWebViewBase& view) { view.NotifyReceivedTitle(url, view.m_Shared->GetTitle()); });
    }
    void OnReceivedIcon(const std::string& url, const phone::JavaObject& jIcon) override {
        Log("Received icon");
        // The Java object is captured as it came and becomes a WebViewFavicon only in the
        // main-thread step, so nothing is wrapped when the view has gone.
        OnMain([url, jIcon](XRWebViewBase& view) { view.NotifyReceivedIcon(url, WebViewFavicon(jIcon)); });
    }
    void OnPageStarted(const std::string& url) override {
        m_Shared->SetUrl(url);
        Log("Page started: " + m_Shared->UrlForLog(url));
        OnMain([url](XRWebViewBase& view) { view.OnPageStartedMain(url); });
    }
    // The address handed in is ignored; the log shows the one last stored by LoadURL, a page start
    // or a title.
    void OnPageFinished(const std::string&) override {
        Log("Page finished: url = " + m_Shared->UrlForLog(m_Shared->GetUrl()) + ", title = " + m_Shared->GetTitle());
        OnMain([](XRWebViewBase& view) { view.OnPageFinishedMain(); });
    }
    void OnProgressChanged(const std::string&, std::int32_t newProgress) override {
        // At 99 the bar is 0.99 full and still visible; at 100 it is hidden, even if
        // OnPageFinished has not arrived yet.
        OnMain([newProgress](XRWebViewBase& view) {
            view.SetProgress(newProgress);
            view.ShowProgressBar(newProgress < 100);
        });
    }
    void OnPaymentRequest(const std::string& url) override {
        Log("OnPaymentRequest: url = " + m_Shared->UrlForLog(url));
        OnMain([url](XRWebViewBase& view) { view.OnPaymentRequestMain(url); });
    }

private:
    void Log(const std::string& text) const { ZVLogger::Info(m_Shared->Tag + " " + text); }
    template <class F>
    void OnMain(F&& step) {
        // The closure has its own copy of the Ref and the step, so it does not need this listener
        // to be alive when it runs. If the view has gone by then, the step is dropped.
        MainThreadDispather::QueueOnMainThread([view = m_View, step = std::forward<F>(step)] {
            if (XRWebViewBase* live = view.Get()) step(*live);
        });
    }

    const std::shared_ptr<Shared> m_Shared;
    const engine::Ref<XRWebViewBase> m_View;
};

// ---------------------------------------------------------------------------------- view

XRWebViewBase::XRWebViewBase() = default;

XRWebViewBase::~XRWebViewBase() = default;

// Gives null when the template yields no object, so callers must check. Whatever the template, the
// object is named Screen.
engine::Ref<engine::SceneObject> XRWebViewBase::Instantiate(const char* templatePath,
                                                           const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(templatePath, parent, false);
    if (object) object->SetName("Screen");
    return object;
}

void XRWebViewBase::Log(const std::string& text) const { ZVLogger::Info(m_Shared->Tag + " " + text); }

// The caller gets a shared pointer of its own. Another thread may store null at any moment, but
// the container lives on until the caller lets go of it. So load once, check that copy and use it,
// rather than calling twice.
std::shared_ptr<NativeZVWebViewContainer> XRWebViewBase::container() const { return m_Shared->Container.load(); }

std::shared_ptr<NativeZVWebView::IWebEventListener> XRWebViewBase::pageEvents() const { return m_PageEvents; }

bool XRWebViewBase::UseMobileAgent() const { return m_Shared->UseMobileAgent.load(); }

std::int32_t XRWebViewBase::SurfaceZoom() const { return m_Shared->SurfaceZoom.load(); }

bool XRWebViewBase::IsEnterXR() const { return m_Shared->EnterXR.load(); }

bool XRWebViewBase::IsSwitching() const { return m_Shared->IsSwitching.load(); }

std::string XRWebViewBase::GetTitle() const { return m_Shared->GetTitle(); }

std::string XRWebViewBase::GetUrl() const { return m_Shared->GetUrl(); }

// The search text is meant to follow the result directly. For example, outside the mainland, with
// no host configured and the services on localhost:8080, the host becomes localhost:8080, the
// scheme http and the ending /search?q=.
std::string XRWebViewBase::SearchEnginePrefix() {
    const bool mainland = SharedSettings::IsMainland();
    std::string host = mainland ? AppSettings::MainlandSearchEngineHost() : AppSettings::SearchEngineHost();
    // Without a host of the edition the services' own search page answers, so searches stay offline.
    if (host.empty()) host = AuthorityOf(SharedSettings::Domain());
    const std::string scheme = IsLoopbackHost(host) ? "http://" : "https://";
    return scheme + host + (mainland ? "/s?wd=" : "/search?q=");
}

// Size, agent, data source and page events must be in place before InitRoutine uses them, so the
// routine is started after them. An address stored earlier by LoadURL is kept, but its agent
// choice is replaced by useMobileAgent.
void XRWebViewBase::Init(int surfaceWidth, int surfaceHeight, bool useMobileAgent) {
    m_SurfaceWidth = surfaceWidth;
    m_SurfaceHeight = surfaceHeight;
    m_Shared->SurfaceZoom = AppSettings::DefaultWebWindowZoom();
    if (m_Screen3D) {
        m_Screen3D->Init(surfaceWidth, surfaceHeight);
        // Lets the drawing thread reach the surface without the view. DrawEnd casts it back to
        // WebViewScreen3D::Link without a check, so nothing else may be stored here.
        m_Shared->ScreenLink = m_Screen3D->SurfaceLink();
    }
    if (m_Screen2D) m_Screen2D->Init(surfaceWidth, surfaceHeight);
    m_Shared->EnterXR = false;
    m_Shared->UseMobileAgent = useMobileAgent;
    m_Shared->SourceProvider = std::make_shared<ZVDataSourceProvider>();
    // m_PageEvents has to hold the listener, because InitRoutine passes on only a weak pointer to
    // it.
    m_PageEvents = std::make_shared<PageEvents>(m_Shared, engine::Ref<XRWebViewBase>(this));
    StartCoroutine(InitRoutine());
    try {
        // A failure here is only logged; the view goes on with its creation.
        NativeWebPreferredUrls::ChangeSearchEngine(SearchEnginePrefix());
    } catch (const phone::JavaException& e) {
        ZVLogger::Error(m_Shared->Tag + " changeSearchEngine error:" + std::string(e.what()));
    }
}

// Creation changes threads twice: the container is made on the Android main thread, the texture id
// is set from the routine, then the Android thread adds the container to the layout. A failure in
// one of these steps ends the routine before the stored address is loaded.
engine::Routine XRWebViewBase::InitRoutine() {
    // A routine runs at once up to its first wait: the container is asked for from the next frame,
    // so whoever made this view hears its creation event however fast the Android side answers.
    co_await engine::NextFrame{};
    try {
        m_Handler = std::make_unique<NativeHandler>(NativeActivity::GetMainLooper());
    } catch (const phone::JavaException& e) {
        ZVLogger::Error(m_Shared->Tag + " No handler on the Android main thread: " + std::string(e.what()));
        co_return;
    }
    // Set on the Android thread and read here after each wait. The steps catch their own
    // exceptions, so wait->Exception() alone would not tell of such a failure.
    auto failed = std::make_shared<std::atomic<bool>>(false);
    std::function<std::shared_ptr<NativeZVWebViewContainer>()> make = ContainerFactory();
    // Size and factory are taken out of the view beforehand, as the step below runs on another
    // thread and must not read the view's fields.
    const int width = m_SurfaceWidth;
    const int height = m_SurfaceHeight;
    std::weak_ptr<Shared> weakShared = m_Shared;
    std::weak_ptr<NativeZVWebView::IWebEventListener> events = m_PageEvents;
    std::shared_ptr<NativeHandler::WaitForPostExecution> wait =
        m_Handler->PostAsync([shared = m_Shared, failed, make, width, height, weakShared, events] {
            try {
                std::shared_ptr<NativeZVWebViewContainer> created = make();
                // Stored before the set-up is complete, so that whoever handles CreatedEvent at
                // the end of this step already finds it through container(). If the set-up throws,
                // the catch block takes it out again.
                shared->Container.store(created);
                created->SetSize(width, height);
                ZVLogger::Info(shared->Tag + " Created Native WebView");
                created->WebView()->SetDataSource(shared->SourceProvider);
                // The drawing thread's listener holds the state weakly: the container is in it.
                created->WebView()->SetListeners(
                    [](std::int64_t, std::int32_t) {},
                    [weakShared](std::int64_t nanos, std::int32_t frame) {
                        if (std::shared_ptr<Shared> live = weakShared.lock()) DrawEnd(*live, nanos, frame);
                    },
                    events);
                // Raised on the Android main thread, before the texture id is set and the
                // container is in the layout: handlers must not touch scene objects directly.
                shared->CreatedEvent.Invoke();
            } catch (const std::exception& e) {
                ZVLogger::Error(shared->Tag + " Create native web view error: " + std::string(e.what()));
                shared->Container.store(nullptr);
                failed->store(true);
            }
        });
    co_await wait;
    if (wait->Exception() || failed->load()) co_return;
    const std::shared_ptr<NativeZVWebViewContainer> created = container();
    if (!created) co_return;
    if (!m_Shared->EnterXR && m_Screen2D) {
        Log("Set texture id: " + std::to_string(m_Screen2D->TextureId()));
        try {
            created->SetTextureId(m_Screen2D->TextureId());
        } catch (const phone::JavaException& e) {
            ZVLogger::Error(m_Shared->Tag + " Set texture id error: " + std::string(e.what()));
            m_Shared->Container.store(nullptr);
            co_return;
        }
    }
    wait = m_Handler->PostAsync([shared = m_Shared, failed] {
        try {
            if (std::shared_ptr<NativeZVWebViewContainer> live = shared->Container.load()) live->AddToLayout();
        } catch (const std::exception& e) {
            ZVLogger::Error(shared->Tag + " Add to layout error: " + std::string(e.what()));
            failed->store(true);
        }
    });
    co_await wait;
    if (wait->Exception() || failed->load()) {
        // A container that is not in the layout shows nothing: the view goes on without one.
        m_Shared->Container.store(nullptr);
        co_return;
    }
    // While there was no container, LoadURL only stored what it was given; the last address is
    // loaded now. With none stored, no page is loaded.
    if (const std::string url = m_Shared->GetUrl(); !url.empty()) LoadURL(url, m_Shared->UseMobileAgent);
}

// Posts a step and returns without waiting. Without a handler the step is dropped, not kept for
// later. The container is looked up when the step runs, not when it is posted, so one that has
// been taken away in between is skipped. Steps run on the Android main thread and should capture
// the shared state, never the view.
void XRWebViewBase::PostToContainer(std::function<void(NativeZVWebViewContainer&)> step) {
    if (!m_Handler) return;
    try {
        m_Handler->Post([shared = m_Shared, step = std::move(step)] {
            if (std::shared_ptr<NativeZVWebViewContainer> live = shared->Container.load()) step(*live);
        });
    } catch (const phone::JavaException& e) {
        ZVLogger::Error(m_Shared->Tag + " Post error:" + std::string(e.what()));
    }
}

// Stores first and loads second: address and agent are kept even without a container, and
// InitRoutine picks them up. If wrapping fails, the address is used as given.
void XRWebViewBase::LoadURL(const std::string& url, bool useMobileAgent) {
    std::string wrapped = url;
    try {
        wrapped = NativeWebPreferredUrls::WrapUrl(url);
    } catch (const phone::JavaException& e) {
        ZVLogger::Error(m_Shared->Tag + " wrapUrl error:" + std::string(e.what()));
    }
    m_Shared->SetUrl(wrapped);
    m_Shared->UseMobileAgent = useMobileAgent;
    if (!container()) return;
    Log("LoadURL: " + m_Shared->UrlForLog(wrapped) + ", IsMobile: " + TrueFalse(useMobileAgent));
    // The step reads the fields when it runs: of two loads in a row both load the last URL.
    PostToContainer([shared = m_Shared](NativeZVWebViewContainer& c) {
        c.WebView()->LoadURL(shared->GetUrl(), shared->UseMobileAgent.load());
    });
}

// Page starts and titles overwrite the stored address too, so after the wearer has followed a link
// this reloads the linked page, not the address first asked for.
void XRWebViewBase::Refresh() {
    const std::string url = m_Shared->GetUrl();
    if (!url.empty()) LoadURL(url, m_Shared->UseMobileAgent);
}

void XRWebViewBase::GoBack() {
    PostToContainer([](NativeZVWebViewContainer& c) { c.WebView()->GoBack(); });
}

void XRWebViewBase::GoForward() {
    PostToContainer([](NativeZVWebViewContainer& c) { c.WebView()->GoForward(); });
}

void XRWebViewBase::StartApp(const std::string& url) {
    PostToContainer([url](NativeZVWebViewContainer& c) { c.WebView()->StartApp(url); });
}

// The value is read again when the step runs, so quick changes settle on the last one: 100 and
// then 120, both set before the first step runs, send 120 twice.
void XRWebViewBase::SetZoom(std::int32_t zoom) {
    m_Shared->SurfaceZoom = zoom;
    PostToContainer([shared = m_Shared](NativeZVWebViewContainer& c) { c.WebView()->SetZoom(shared->SurfaceZoom.load()); });
}

// More than a plain getter: with a container, the page's answer replaces the stored zoom that
// SurfaceZoom() returns. Without one the stored value is the answer.
std::int32_t XRWebViewBase::GetZoom() {
    const std::shared_ptr<NativeZVWebViewContainer> live = container();
    if (!live) return m_Shared->SurfaceZoom;
    const std::int32_t zoom = live->WebView()->GetZoom();
    m_Shared->SurfaceZoom = zoom;
    return zoom;
}

// The 2D screen is initialised anew, so its texture has to be handed out again: to the curved
// mesh's material and, outside an immersive session, to the container together with the new size.
// OnApplicationPause relies on this by calling it with an unchanged size.
void XRWebViewBase::SetSize(int surfaceWidth, int surfaceHeight) {
    m_SurfaceWidth = surfaceWidth;
    m_SurfaceHeight = surfaceHeight;
    if (m_Screen2D) m_Screen2D->Init(surfaceWidth, surfaceHeight);
    if (m_CurveMesh)
        if (engine::Ref<engine::MeshRenderer> renderer = m_CurveMesh->GetComponent<engine::MeshRenderer>())
            if (renderer->material()) renderer->material()->SetMainTexture(m_Screen2D ? m_Screen2D->MainTexture() : nullptr);
    if (m_Shared->EnterXR) return;
    Log("SetSurfaceSize: width = " + std::to_string(surfaceWidth) + ", height = " + std::to_string(surfaceHeight));
    if (const std::shared_ptr<NativeZVWebViewContainer> live = container()) {
        live->SetSize(surfaceWidth, surfaceHeight);
        if (m_Screen2D) live->SetTextureId(m_Screen2D->TextureId());
    }
}

void XRWebViewBase::UpdateMeshShape() {
    if (m_Screen2D) m_Screen2D->sceneObject()->SetActive(false);
    if (!m_CurveMesh) return;
    if (engine::Ref<engine::MeshRenderer> renderer = m_CurveMesh->GetComponent<engine::MeshRenderer>())
        if (renderer->material()) renderer->material()->SetMainTexture(m_Screen2D ? m_Screen2D->MainTexture() : nullptr);
    // The old collider has to be gone before UpdateMeshCollider runs further down in this same
    // call, hence the immediate destruction.
    if (engine::Ref<engine::MeshCollider> collider = m_CurveMesh->GetComponent<engine::MeshCollider>())
        engine::Object::DestroyImmediate(collider);

    const float width = static_cast<float>(m_SurfaceWidth) * AppSettings::DefaultPixelToMetreRatio;
    const float height = static_cast<float>(m_SurfaceHeight) * AppSettings::DefaultPixelToMetreRatio;
    CurveMeshObject& mesh = *m_CurveMesh;
    switch (WebViewMediator::CurrentWebBrowserState) {
    case WebBrowserState::Waterfall:
        mesh.verticalCurve = true;
        mesh.planesSeg = 128;
        mesh.threshold = 1.2f;
        // The waterfall bends the page along its height, so the mesh's axes are swapped: a page 1
        // m wide and 2 m high gets planeHeight 1 and a planeWidth computed from 2. The second
        // argument must stay equal to threshold; the same holds for the surround case.
        mesh.planeWidth = MeshUtility::CaculateChordLength(height, 1.2f);
        mesh.planeHeight = width;
        break;
    case WebBrowserState::Around:
        mesh.verticalCurve = false;
        mesh.planesSeg = 128;
        mesh.threshold = 0.6f;
        mesh.planeWidth = MeshUtility::CaculateChordLength(width, 0.6f);
        mesh.planeHeight = height;
        break;
    // Without a bend, width and height go in unchanged and a few segments are enough.
    default:
        mesh.verticalCurve = false;
        mesh.planesSeg = 4;
        mesh.threshold = 0.0f;
        mesh.planeWidth = width;
        mesh.planeHeight = height;
        break;
    }
    mesh.UpdateMeshFilter();
    mesh.UpdateMeshCollider();
    if (m_ScreenTouch) m_ScreenTouch->UpdateCurveMeshData(m_CurveMesh);

    // The mesh is sized in metres already: the view's own scale (the page's size) must not scale it again.
    const engine::Ref<engine::Transform> meshTransform = mesh.transform();
    // Scale one is set beneath the view's parent, and moving back under the view keeps the size
    // reached there. With a view scale of 2 the mesh ends up with a local scale of 0.5, which
    // cancels it.
    meshTransform->SetParent(transform()->parent(), true);
    meshTransform->SetLocalScale(engine::Vector3::one);
    meshTransform->SetParent(transform(), true);
}

// Null during an immersive session, when the page is not drawn into the 2D texture, and also
// without a 2D screen; callers must expect it.
engine::Ref<engine::Texture2D> XRWebViewBase::GetContentTexture() const {
    if (m_Shared->EnterXR || !m_Screen2D) return nullptr;
    return m_Screen2D->MainTexture();
}

void XRWebViewBase::SetProgress(int progress) {
    // Percent to fill: 45 becomes 0.45.
    if (m_ProgressBarImg) m_ProgressBarImg->SetFillAmount(static_cast<float>(progress) * 0.01f);
}

void XRWebViewBase::ShowProgressBar(bool visible) {
    if (m_ProgressBarImg) m_ProgressBarImg->sceneObject()->SetActive(visible);
}

void XRWebViewBase::OnPageStartedMain(const std::string&) {
    SetProgress(0);
    ShowProgressBar(true);
    NotifyPageStarted();
}

void XRWebViewBase::OnPageFinishedMain() {
    SetProgress(100);
    ShowProgressBar(false);
    NotifyPageFinished();
}

void XRWebViewBase::OnPaymentRequestMain(const std::string& url) {
    // A page may ask the phone to open any address or application: the wearer decides first.
    const std::string message = Localization::GetText("web_operation_on_phone_tip") + "\n" + SchemeAndHost(url);
    engine::Ref<XRWebViewBase> self(this);
    engine::Ref<QuestionDialog_Common> dialog =
        QuestionDialog_Common::Builder()
            .SetTextContent(message, Localization::GetText("common_confirm"), Localization::GetText("common_cancel"), false)
            .SetOnConfirm([self, url] {
                // The view may be destroyed while the question is open, so it is looked up again
                // when the queued step runs. The question shows only scheme and host; StartApp
                // gets the whole address.
                MainThreadDispather::QueueOnMainThread([self, url] {
                    if (XRWebViewBase* view = self.Get()) view->StartApp(url);
                });
            })
            .Create();
    if (!dialog) Log("OnPaymentRequest: no dialog to ask with, nothing is opened on the phone");
}

engine::Routine XRWebViewBase::EnterXRRoutine() {
    m_Shared->IsSwitching = true;
    if (m_Screen2D) m_Screen2D->sceneObject()->SetActive(false);
    if (!m_Screen3D) {
        m_Shared->IsSwitching = false;
        co_return;
    }
    m_Screen3D->sceneObject()->SetActive(true);
    // The surface takes time to create. IsSwitching stays set meanwhile, so DrawEnd leaves the
    // overlay alone until the container has been given its surface.
    co_await m_Screen3D->CoCreateSurface();
    if (const std::shared_ptr<NativeZVWebViewContainer> live = container()) {
        try {
            live->SetOverlaySurface(m_Screen3D->GetSurface());
        } catch (const phone::JavaException& e) {
            ZVLogger::Error(m_Shared->Tag + " Set overlay surface error: " + std::string(e.what()));
        }
    }
    m_Shared->IsSwitching = false;
    // Set last: from here on DrawEnd may update the overlay, while Update and OnTouch stop serving
    // the 2D page.
    m_Shared->EnterXR = true;
}

void XRWebViewBase::ExitXR() {
    if (m_Screen2D) m_Screen2D->sceneObject()->SetActive(true);
    if (m_Screen3D) {
        m_Screen3D->sceneObject()->SetActive(false);
        m_Screen3D->DestroySurface();
    }
    // From here on Update fetches the 2D texture again and OnTouch passes touches to the page.
    m_Shared->EnterXR = false;
}

void XRWebViewBase::OnTouch(const engine::Vector2& touchPoint, std::int64_t timeStamp, int action) {
    if (m_Shared->EnterXR) return;
    if (const std::shared_ptr<NativeZVWebViewContainer> live = container())
        live->UpdateTouchState(touchPoint, timeStamp, action);
}

void XRWebViewBase::OnDrawBegin(std::int64_t, std::int32_t) {}

void XRWebViewBase::OnDrawEnd(std::int64_t nanos, std::int32_t frame) { DrawEnd(*m_Shared, nanos, frame); }

// Static and given only the shared state, because the drawing thread calls it and the view may
// already be gone. It acts only when the session is on, the renderer runs and no switch is under
// way.
void XRWebViewBase::DrawEnd(Shared& shared, std::int64_t nanos, std::int32_t frame) {
    if (!shared.EnterXR || !shared.RendererRunning || shared.IsSwitching) return;
    engine::Pose pose = engine::Pose::identity;
    // The pose cached for this frame's own time is preferred, so the surface is placed with the
    // pose that belongs to the picture; the head pose for the same time stands in when there is
    // none.
    if (!shared.SourceProvider || !shared.SourceProvider->GetCachePoseByTime(nanos, pose))
        ZVFrame::GetHeadPoseByTime(pose, static_cast<std::uint64_t>(nanos));
    NativeMat4f matrix;
    sdk::ConversionUtility::EnginePoseToApiPose(pose, matrix);
    if (auto link = std::static_pointer_cast<WebViewScreen3D::Link>(shared.ScreenLink))
        link->UpdateExternalSurface(matrix, nanos, frame);
    ZVLogger::Info(shared.Tag + " Draw end: " + std::to_string(frame));
}

// The view listens for touches only while it is enabled; OnDisable and OnDestroy both take it off
// again.
void XRWebViewBase::OnEnable() {
    if (m_ScreenTouch) m_ScreenTouch->setOnTouchListener(this);
}

void XRWebViewBase::OnDisable() {
    if (m_ScreenTouch) m_ScreenTouch->setOnTouchListener(nullptr);
}

void XRWebViewBase::Update() {
    // The drawing thread asks whether the glasses render; the renderer is the main thread's.
    ISessionRenderer* renderer = ZVSessionManager::Instance().ZVRenderer();
    m_Shared->RendererRunning = renderer != nullptr && renderer->IsRunning();
    if (m_Shared->EnterXR) return;
    if (const std::shared_ptr<NativeZVWebViewContainer> live = container()) {
        try {
            live->UpdateTexture();
        } catch (const phone::JavaException& e) {
            ZVLogger::Error(m_Shared->Tag + " updateTexture error:" + std::string(e.what()));
        }
    }
}

void XRWebViewBase::OnApplicationPause(bool paused) {
    Log(std::string("OnApplicationPause: ") + TrueFalse(paused));
    const std::shared_ptr<NativeZVWebViewContainer> live = container();
    if (!live) return;
    if (paused) {
        PostContainerPause();
        return;
    }
    // The texture is renewed before the resume is posted, so the page does not go on drawing into
    // the one from before the pause.
    if (live->needRecreateTextureOnResume()) SetSize(m_SurfaceWidth, m_SurfaceHeight);
    PostContainerResume();
}

void XRWebViewBase::PostContainerPause() {
    PostToContainer([](NativeZVWebViewContainer& c) { c.Pause(); });
}

void XRWebViewBase::PostContainerResume() {
    PostToContainer([](NativeZVWebViewContainer& c) { c.Resume(); });
}

void XRWebViewBase::OnDestroy() {
    if (m_ScreenTouch) m_ScreenTouch->setOnTouchListener(nullptr);
    if (!m_Handler) return;
    // The Android container is not closed here, only taken out of the layout.
    try {
        // The closure keeps the shared state, and with it the container, alive until the step has
        // run, even though the view is gone by then. Without a handler no container was ever made,
        // so there is nothing to take out.
        m_Handler->Post([shared = m_Shared] {
            ZVLogger::Info(shared->Tag + " OnDestroy");
            if (std::shared_ptr<NativeZVWebViewContainer> live = shared->Container.load()) live->RemoveFromLayout();
        });
    } catch (const phone::JavaException& e) {
        ZVLogger::Error(m_Shared->Tag + " Post error:" + std::string(e.what()));
    }
}

// The page events reach the Notify methods through OnMain, so the clients are called on the main
// thread; with no client set, the event ends here.
void XRWebViewBase::NotifyPageStarted() {
    if (m_WebViewClient) m_WebViewClient->OnPageStarted();
}

void XRWebViewBase::NotifyPageFinished() {
    if (m_WebViewClient) m_WebViewClient->OnPageFinished();
}

void XRWebViewBase::NotifyReceivedTitle(const std::string& url, const std::string& title) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedTitle(url, title);
}

void XRWebViewBase::NotifyReceivedIcon(const std::string& url, const WebViewFavicon& favicon) {
    if (m_WebChromeClient) m_WebChromeClient->OnReceivedIcon(url, favicon);
}

}  // namespace dirudu
