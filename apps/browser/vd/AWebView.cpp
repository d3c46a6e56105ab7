/*
 * Shows a web page on a quad through a display that arrives later as an event, not as the result
 * of a call. Awake subscribes to the event, Init stores the key and asks the launcher for the
 * display, and OnDisplayAdded accepts the one whose name matches, gives its texture to the quad
 * and hooks up the page reports. Those reports go through PageEvents into the view's message
 * handler, and HandleMessage passes page starts and finishes on to the owner's listener. Until
 * m_Display is set, Search, Update and pausing do nothing to a page. OnDestroy undoes the
 * subscriptions, the callback, the texture and the launcher's request.
 */
#include "apps/browser/vd/AWebView.h"

#include "android/IDisplayProxy.h"
#include "android/web/IWebPresentationListener.h"
#include "android/web/WebApplication2D.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchManager.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

// The display's page reports, handed to the view's own message channel.
class AWebView::PageEvents : public IWebPresentationListener {
public:
    explicit PageEvents(engine::Ref<AWebView> view) : m_View(std::move(view)) {}
    // The first argument is dropped, so the body is the title alone. WebViewWidgetContent expects
    // a pair under the same message name, so the two handlers can't share bodies.
    void OnReceiveTitle(const std::string&, const std::string& title) override {
        Send(WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE, title);
    }
    // Passes on the address without the picture, which HandleMessage doesn't use.
    void OnReceiveIcon(const std::string& url, const std::shared_ptr<WebFavicon>&) override {
        Send(WebApplication2D::WEBVIEW_ON_RECEIVE_ICON, url);
    }
    void OnPageStarted(const std::string& url) override { Send(WebApplication2D::WEBVIEW_ON_PAGE_STARTED, url); }
    void OnPageFinished(const std::string& url) override { Send(WebApplication2D::WEBVIEW_ON_PAGE_FINISHED, url); }
    void OnProgressChanged(int) override {}

private:
    // A report that comes while the view reference is empty or before the handler exists is
    // dropped.
    void Send(const char* name, const std::string& body) {
        if (m_View && m_View->m_Handler) m_View->m_Handler->SendMessage(name, body);
    }
    engine::Ref<AWebView> m_View;
};

void AWebView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("AWebView");
        // The object stays inactive until its screen has a mesh, a renderer and a material, and
        // m_ScreenRenderer points at it.
        root->SetActive(false);
        engine::Ref<AWebView> view = root->AddComponent<AWebView>();
        engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("Screen", root->transform());
        screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        view->m_ScreenRenderer = screen->AddComponent<engine::MeshRenderer>();
        view->m_ScreenRenderer->SetSharedMaterial(engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture")));
        root->SetActive(true);
        return root;
    });
}

// RegisterTemplate must have run, since the view is instantiated from TEMPLATE. The result can be
// empty and has to be checked. A returned view has only asked for its display, so wait on
// WaitForInitialized before calling Search.
engine::Ref<AWebView> AWebView::Create(const engine::Ref<engine::Transform>& parent, const std::string& packageName,
                                       int width, int height) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    if (!object) return {};
    object->SetName("AWebView");
    engine::Ref<AWebView> view = object->GetComponent<AWebView>();
    if (view) view->Init(packageName, width, height);
    return view;
}

void AWebView::Awake() {
    // Made before the listeners are added, so the channel is there by the time a display can
    // report through it.
    m_Handler = std::make_unique<MessageHandler>(*this);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, EventCenter::Handler(this, &AWebView::OnDisplayAdded));
        bus->AddEventListener(WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED, EventCenter::Handler(this, &AWebView::OnDisplayRemoved));
        // Set only when an event center was there to subscribe to; OnDestroy reads it to decide
        // whether there is anything to remove.
        m_Listening = true;
    }
}

void AWebView::Init(const std::string& packageName, int width, int height) {
    ZVLogger::Info("[AWebView] Init: packageName {0}, width {1}, height {2}", packageName, width, height);
    // The key is stored before the launcher is called, because OnDisplayAdded compares display
    // names with it.
    m_PackageName = packageName;
    m_Width = width;
    m_Height = height;
    if (std::shared_ptr<WebLaunchManager> launcher = WebLaunchManager::SharedInstance())
        launcher->OpenWebView(packageName, width, height);
}

engine::WaitUntil AWebView::WaitForInitialized() {
    // The condition captures a reference and tests it on each check, so an empty one gives false
    // instead of being dereferenced.
    engine::Ref<AWebView> self(this);
    return engine::WaitUntil{[self] { return self && self->m_Display != nullptr; }};
}

void AWebView::OnDisplayAdded(const std::any&, const EventCenter::Args& args) {
    ZVLogger::Info("[AWebView] OnDisplayAdded");
    const auto* proxy = std::any_cast<std::shared_ptr<IDisplayProxy>>(&args.param);
    std::shared_ptr<WebDisplayProxy> display = proxy ? std::dynamic_pointer_cast<WebDisplayProxy>(*proxy) : nullptr;
    // The event reports other views' displays too. A view opened as "webview.1" ignores a display
    // named "webview.2", and a parameter of another type ends up here as null.
    if (!display || display->GetName() != m_PackageName) return;
    m_Display = display;
    const int textureId = m_Display->CreateTexture();
    engine::Debug::Log("[AWebView] Create texture: " + std::to_string(textureId));
    // A second display of the same name replaces the first, so the texture made for the earlier
    // one is released before the member is overwritten.
    if (m_Texture) engine::Object::Destroy(m_Texture);
    // Id 0 means no texture, and the material is then given none. The requested size affects just
    // the quad: a view asked for at 1280 x 720 still gets a 1920 x 1080 texture, on a quad scaled
    // to 1.28 by -0.72.
    m_Texture = textureId != 0 ? engine::Texture2D::CreateExternalTexture(TEXTURE_WIDTH, TEXTURE_HEIGHT,
                                                                          engine::TextureFormat::RGBA32, false, true,
                                                                          static_cast<std::uintptr_t>(textureId))
                               : nullptr;
    if (m_ScreenRenderer) {
        if (m_ScreenRenderer->material()) m_ScreenRenderer->material()->SetMainTexture(m_Texture);
        // A millimetre a pixel; the display's rows run from the top.
        m_ScreenRenderer->transform()->SetLocalScale(
            engine::Vector3(static_cast<float>(m_Width) * 0.001f, -static_cast<float>(m_Height) * 0.001f, 1.0f));
    }
    // The page events reach the owner through this view's channel.
    m_PageEvents = std::make_shared<PageEvents>(engine::Ref<AWebView>(this));
    m_Display->SetWebPresentationCallback(m_PageEvents);
}

void AWebView::Search(const std::string& queryString) {
    // A query made before the display arrives is dropped, not queued.
    if (!m_Display) {
        ZVLogger::Error("[AWebView] m_MainApplication2D should not be null");
        return;
    }
    ZVLogger::Info("[AWebView] Search {0}", queryString);
    m_Display->Search(queryString, false);
}

void AWebView::HandleMessage(MessageHandler::Message& message) {
    const std::string& name = message.Name();
    const auto* url = std::any_cast<std::string>(&message.Body());
    if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_TITLE) {
        ZVLogger::Info("[AWebView] Receive title");
    } else if (name == WebApplication2D::WEBVIEW_ON_RECEIVE_ICON) {
        ZVLogger::Info("[AWebView] Receive icon");
    } else if (name == WebApplication2D::WEBVIEW_ON_PAGE_STARTED) {
        // The listener is a raw pointer that the view doesn't own, so the owner must outlive the
        // view or reset it to null. A body that isn't a string reaches it as an empty address.
        if (m_WebEventListener) m_WebEventListener->OnPageStarted(url ? *url : std::string());
    } else if (name == WebApplication2D::WEBVIEW_ON_PAGE_FINISHED) {
        if (m_WebEventListener) m_WebEventListener->OnPageFinished(url ? *url : std::string());
    }
}

void AWebView::Update() {
    if (m_Display) m_Display->Update();
}

void AWebView::OnApplicationPause(bool paused) {
    if (!m_Display) return;
    if (paused)
        m_Display->Pause();
    else
        m_Display->Resume();
}

void AWebView::OnDestroy() {
    ZVLogger::Info("[AWebView] OnDestroy");
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
            bus->RemoveEventListener(WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, EventCenter::Handler(this, &AWebView::OnDisplayAdded));
            bus->RemoveEventListener(WebLaunchCallback::WEBVIEW_DISPLAY_REMOVED,
                                     EventCenter::Handler(this, &AWebView::OnDisplayRemoved));
        }
    m_Listening = false;
    // PageEvents holds a reference to this view, so the display is told to let go of it before the
    // rest is torn down.
    if (m_Display) m_Display->SetWebPresentationCallback(nullptr);
    if (m_Texture) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
    // Closing goes by key, not by m_Display, so a display that was asked for but hasn't arrived is
    // covered too. An empty key means there is no request to take back.
    if (!m_PackageName.empty())
        if (std::shared_ptr<WebLaunchManager> launcher = WebLaunchManager::SharedInstance()) launcher->CloseWebView(m_PackageName);
}

}  // namespace dirudu
