/*
 * Opens, moves and closes browser windows for web pages, and loads glTF models beside them.
 * OpenWeb files an entry under a fresh package name and sends a notification; OnWebViewCreate
 * later finds that entry by package, fills in the view and tells the page's listener;
 * OnWebViewClose removes it. CloseWeb and ChangeWeb go the other way, from an Android container
 * back to its entry. Models are kept apart from this, in a map of loaders keyed by id. The mutex
 * guards only the package map, and calls into the Android side are made after it is released.
 */
#include "apps/browser/multiview/MultiViewManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "android/AndroidNativeInterface.h"
#include "apps/browser/VODodIvor.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewUtility.h"
#include "apps/browser/multiview/ArvelWebHelper.h"
#include "apps/browser/native/NativeZVWebViewContainer.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "phone/JavaClass.h"
#include "phone/JavaException.h"
#include "phone/web/BrowserProcess.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/gltf/GLTFLoader.h"

namespace dirudu {

namespace {

// Shared by two layouts. For windows: 0 width, 1 height, 2 to 4 position, 5 to 7 Euler angles,
// with 8 required but not read. For models: 0 to 2 position, 3 to 5 Euler angles, 6 to 8 scale.
constexpr std::size_t kAttributeCount = 9;

std::string Text(const engine::Vector3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

// Does no bounds check: i + 2 must lie inside attrs. The highest start used is 6, which reads
// index 8, so callers check kAttributeCount first.
engine::Vector3 At(const std::vector<float>& attrs, std::size_t i) { return {attrs[i], attrs[i + 1], attrs[i + 2]}; }

// Attributes come from any page: a NaN or an infinity would make every pose and size undefined.
bool Finite(const std::vector<float>& attrs, const char* request) {
    // Every element is tested, including those past the ninth. An empty list would pass, which is
    // why the size check comes before this one.
    if (std::all_of(attrs.begin(), attrs.end(), [](float value) { return std::isfinite(value); })) return true;
    ZVLogger::Warning(std::string("[MultiViewManager] ") + request + " attrs not finite");
    return false;
}

// A page size in whole pixels, within what a display can hold.
int PageSize(float value) {
    // The clamp comes before the cast because converting a float outside the range of int is
    // undefined. Fractions are cut off: 800.9 gives 800, while 0.4 and -5 both give 1. A NaN would
    // pass through the clamp, so Finite must have run already.
    return static_cast<int>(std::clamp(value, 1.0f, static_cast<float>(MultiViewManager::MAX_VIEW_SIZE)));
}

engine::Ref<VODodIvor> ViewOf(const std::any& sender) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The stored type
    // must be exactly this Ref; anything else reads as no view.
    if (const auto* view = std::any_cast<engine::Ref<VODodIvor>>(&sender)) return *view;
    return {};
}

std::shared_ptr<AppInfo> EntryOf(const EventCenter::Args& args) {
    if (const auto* entry = std::any_cast<std::shared_ptr<AppInfo>>(&args.param)) return *entry;
    return {};
}

// Empty both when there is no view and when the view has no container, so callers have one case to
// test.
phone::JavaObject ContainerOf(const engine::Ref<VODodIvor>& view) {
    if (!view) return {};
    const std::shared_ptr<NativeZVWebViewContainer> container = view->container();
    return container ? container->NativeObject() : phone::JavaObject();
}

}  // namespace

MultiViewManager::MultiViewManager() = default;
// Defined here, where GLTFLoader is a complete type, as destroying the loaders held by unique_ptr
// requires.
MultiViewManager::~MultiViewManager() = default;

// May run more than once: both maps start empty again, the web helper is kept, and the event
// handlers are registered afresh.
void MultiViewManager::Init() {
    ZVLogger::Info("[MultiViewManager] Init");
    {
        std::lock_guard lock(m_Mutex);
        m_Package2WebView.clear();
    }
    m_Url2GLTFLoader.clear();
    m_NativeAppManager = {};
    try {
        m_NativeAppManager = phone::JavaClass(APP_MANAGER).CallStatic<phone::JavaObject>("getInstance");
        m_NativeAppManager.Call("init", AndroidNativeInterface::CurrentActivity());
        // Made once and handed over again on a later Init, so the Android side keeps talking to
        // the same proxy.
        if (!m_WebHelper) m_WebHelper = std::make_shared<ArvelWebHelper>(*this);
        m_NativeAppManager.Call("setArvelWebHelper", phone::JavaValue(m_WebHelper));
    } catch (const phone::JavaException& e) {
        // Without the Android manager no page asks for views; closes still clean up.
        ZVLogger::Error("[MultiViewManager] Init: " + std::string(e.what()));
        // If a call after getInstance threw, the manager is already assigned but only partly set
        // up. Dropping it makes OnWebViewClose skip its onWebClosed call.
        m_NativeAppManager = {};
    }
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        const EventCenter::Handler create(this, &MultiViewManager::OnWebViewCreate);
        const EventCenter::Handler close(this, &MultiViewManager::OnWebViewClose);
        // Removed before being added, so that a second Init does not leave each handler registered
        // twice and every event handled twice.
        bus->RemoveEventListener(Constant::Event_WebViewModule_OnCreateNativeWebView, create);
        bus->RemoveEventListener(Constant::Event_WebViewModule_OnCloseNativeWebView, close);
        bus->AddEventListener(Constant::Event_WebViewModule_OnCreateNativeWebView, create);
        bus->AddEventListener(Constant::Event_WebViewModule_OnCloseNativeWebView, close);
    }
}

// RESULT_OK does not mean that a window exists yet: the page learns of it through
// webCreateListener, once OnWebViewCreate has run.
std::int32_t MultiViewManager::OpenWeb(const phone::JavaObject& master, const std::string& url,
                                       const std::vector<float>& attrs, const phone::JavaObject& webCreateListener) {
    if (!master) return RESULT_FAIL;
    if (attrs.size() < kAttributeCount) {
        ZVLogger::Warning("[MultiViewManager] OpenWeb attrs not match: {0}", static_cast<int>(attrs.size()));
        return RESULT_FAIL;
    }
    if (!Finite(attrs, "OpenWeb")) return RESULT_FAIL;
    const engine::Ref<MovableWidget> widget = WidgetManager::Instance().GetWebviewWidget(master);
    if (!widget) {
        ZVLogger::Warning("[MultiViewManager] OpenWeb master widget not found");
        return RESULT_FAIL;
    }
    // This name is the only link between the request and the create event that answers it, so it
    // must differ from every other key in the map.
    const std::string package = WebViewUtility::GeneratePackageName();
    {
        std::lock_guard lock(m_Mutex);
        // Filed before the notification goes out: OnWebViewCreate ignores a package it cannot
        // find, so a window created during the send would otherwise never be reported. The app
        // info and the view stay empty until then.
        m_Package2WebView[package] = WebViewData{nullptr, {}, webCreateListener};
    }
    const engine::Ref<engine::Transform> window = widget->transform();
    // The offset is in the master window's own space. With the window at (0, 1, 3), unrotated and
    // at scale 1, an offset of (1, 0, 0) gives the world position (1, 1, 3).
    const engine::Vector3 position = window->TransformPoint(At(attrs, 2));
    // The window's rotation stands on the left, so the page's angles turn within the window's
    // frame: a window yawed 30 degrees and a requested yaw of 15 give 45.
    const engine::Quaternion rotation = window->rotation() * engine::Quaternion::Euler(At(attrs, 5));
    // The window layout carries no scale, so the new window gets one regardless of the master's
    // scale.
    const engine::Vector3 scale = engine::Vector3::one;
    const int width = PageSize(attrs[0]);
    const int height = PageSize(attrs[1]);
    ZVLogger::Info(fmt::format("[MultiViewManager] OpenWeb req from js: package={}, url={}, pos={}, rot={}, scale={}, "
                               "width={}, height={}",
                               package, url, Text(position), Text(rotation.EulerAngles()), Text(scale), width, height));
    WebViewMediator::OpenFromJSBody body;
    body.url = url;
    body.packageName = package;
    body.browseMode = WebViewBrowseMode::Incognito;
    body.width = width;
    body.height = height;
    body.parentWidget = widget;
    // A world pose, already worked out from the master; parentWidget is passed beside it, not as
    // the frame of these values.
    body.pose = {position, scale, rotation};
    if (mvc::Facade::HasCore("WebViewModule"))
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_OpenFromJS, std::move(body));
    return RESULT_OK;
}

// Windows that no page asked for come through here too; their package is not in the map, and they
// are left alone.
void MultiViewManager::OnWebViewCreate(const std::any& sender, const EventCenter::Args& args) {
    const engine::Ref<VODodIvor> view = ViewOf(sender);
    const std::shared_ptr<AppInfo> entry = EntryOf(args);
    ZVLogger::Info("[MultiViewManager] OnWebViewCreate: package={0}, url={1}", entry ? entry->packageName : std::string(),
                   entry ? entry->url : std::string());
    if (!entry) return;
    phone::JavaObject listener;
    {
        std::lock_guard lock(m_Mutex);
        auto it = m_Package2WebView.find(entry->packageName);
        if (it == m_Package2WebView.end()) return;
        // The app info and the view are set under one lock, so no reader of the map sees an entry
        // with only one of them updated.
        it->second.appInfo = entry;
        it->second.voDodIvor = view;
        listener = it->second.nativeListener;
    }
    ZVLogger::Info("[MultiViewManager] OnWebViewCreate: native.onCreated");
    // The listener was copied out under the lock and is called after its release, so the Android
    // code never runs while the mutex is held. A view without a container is reported as an empty
    // object.
    if (listener) listener.Call("onCreated", ContainerOf(view));
}

// Finds the entry whose view has this Android container, by asking each container in turn. The
// result is a copy, so it stays usable if the entry is erased meanwhile, but changes to it do not
// reach the map.
std::optional<std::pair<std::string, MultiViewManager::WebViewData>> MultiViewManager::GetWebViewDataByNativeWebViewObj(
    const phone::JavaObject& obj) const {
    if (!obj) {
        ZVLogger::Info("[MultiViewManager] GetWebViewDataByNativeWebViewObj: nativeWebViewContainerObject is null");
        return std::nullopt;
    }
    std::map<std::string, WebViewData> entries;
    {
        std::lock_guard lock(m_Mutex);
        entries = m_Package2WebView;
    }
    // Compared outside the lock: the comparison is a call into the Android side.
    for (const auto& [package, data] : entries) {
        // An entry filed by OpenWeb has no view until its create event arrives, so it cannot be
        // found by container before then.
        if (!data.voDodIvor) continue;
        const std::shared_ptr<NativeZVWebViewContainer> container = data.voDodIvor->container();
        if (container && container->NativeEqual(obj)) return std::make_pair(package, data);
    }
    return std::nullopt;
}

// True from the moment OpenWeb files the request, before any window exists, until OnWebViewClose
// erases the entry.
bool MultiViewManager::HasWebView(const std::string& package) const {
    std::lock_guard lock(m_Mutex);
    return m_Package2WebView.count(package) != 0;
}

// Closes only windows that a page opened, since others have no entry to find. The entry is not
// erased here; that is left to OnWebViewClose, which also handles closes begun elsewhere.
std::int32_t MultiViewManager::CloseWeb(const phone::JavaObject& nativeWebViewContainer) {
    const auto found = GetWebViewDataByNativeWebViewObj(nativeWebViewContainer);
    ZVLogger::Info("[MultiViewManager] CloseWeb req from js: package={0}, url={1}", found ? found->first : std::string(),
                   found && found->second.appInfo ? found->second.appInfo->url : std::string());
    if (!found || !found->second.appInfo) return RESULT_FAIL;
    WidgetManager::Instance().CloseWidget(*found->second.appInfo);
    return RESULT_OK;
}

// Uses the same layout as OpenWeb, but reads only position and rotation: the width and height at 0
// and 1 must be present and finite, yet the size is left as it is.
std::int32_t MultiViewManager::ChangeWeb(const phone::JavaObject& master, const phone::JavaObject& slave,
                                         const std::vector<float>& attrs) {
    if (!master || !slave) return RESULT_FAIL;
    if (attrs.size() < kAttributeCount) {
        ZVLogger::Warning("[MultiViewManager] ChangeWeb: attrs not match: {0}", static_cast<int>(attrs.size()));
        return RESULT_FAIL;
    }
    if (!Finite(attrs, "ChangeWeb")) return RESULT_FAIL;
    const engine::Ref<MovableWidget> masterWidget = WidgetManager::Instance().GetWebviewWidget(master);
    if (!masterWidget) ZVLogger::Warning("[MultiViewManager] ChangeWeb: master widget not found");
    // Only a view a page opened may be moved by a page, never a window of the wearer's.
    const engine::Ref<MovableWidget> slaveWidget =
        GetWebViewDataByNativeWebViewObj(slave) ? WidgetManager::Instance().GetWebviewWidget(slave) : engine::Ref<MovableWidget>();
    if (!slaveWidget) ZVLogger::Warning("[MultiViewManager] ChangeWeb: slave widget not found");
    // Tested after both lookups, so that the log names each window that was missing, not just the
    // first.
    if (!masterWidget || !slaveWidget) return RESULT_FAIL;
    const engine::Ref<engine::Transform> window = masterWidget->transform();
    // A placement still under way (the view's opening, a layout's) would carry it off again.
    slaveWidget->KillAnimTween(false);
    // Worked out from the master's pose at this moment, by the same rule as in OpenWeb, so equal
    // attributes give equal placement.
    slaveWidget->transform()->SetPosition(window->TransformPoint(At(attrs, 2)));
    slaveWidget->transform()->SetRotation(window->rotation() * engine::Quaternion::Euler(At(attrs, 5)));
    return RESULT_OK;
}

// Returns the loader's id, or RESULT_FAIL when the request is refused; a refused request leaves no
// loader behind and does not call the listener.
std::int32_t MultiViewManager::LoadModel(const phone::JavaObject& master, const std::string& url,
                                         const std::vector<float>& attrs, const phone::JavaObject& webModelListener) {
    if (attrs.size() < kAttributeCount) {
        ZVLogger::Warning("[MultiViewManager] LoadModel failed: attrs not match: {0}", static_cast<int>(attrs.size()));
        return RESULT_FAIL;
    }
    if (!Finite(attrs, "LoadModel")) return RESULT_FAIL;
    // A null master skips the lookup and ends in the same warning as a window that was not found.
    const engine::Ref<MovableWidget> widget = master ? WidgetManager::Instance().GetWebviewWidget(master) : engine::Ref<MovableWidget>();
    if (!widget) {
        ZVLogger::Warning("[MultiViewManager] LoadModel failed: master widget not found");
        return RESULT_FAIL;
    }
    // The page names the address and the engine fetches it into the persistent folder: only what the
    // page itself could load, never a local file or a host outside.
    if (!phone::BrowserProcess::PageReachable(url)) {
        ZVLogger::Warning("[MultiViewManager] LoadModel failed: the address is not one web windows may load: {0}", url);
        return RESULT_FAIL;
    }
    const engine::Vector3 position = At(attrs, 0);
    const engine::Vector3 euler = At(attrs, 3);
    const engine::Vector3 scale = At(attrs, 6);
    ZVDebugger::Info(fmt::format("[MultiViewManager] LoadModel req: url={}, pos={}, rot={}, scale={}", url, Text(position),
                                 Text(euler), Text(scale)));
    auto loader = std::make_unique<GLTFLoader>();
    // Position, rotation and scale are passed as the page gave them, together with the window's
    // transform, whereas OpenWeb turns its values into a world pose first.
    loader->Init(url, widget->transform(), position, engine::Quaternion::Euler(euler), scale);
    loader->Load();
    // Read before the move below, which leaves loader null.
    const std::int32_t id = loader->Id();
    // The map takes ownership, so the loader outlives this call and can finish its work. The key
    // is the id, not the address, so the same address can be loaded more than once under different
    // ids.
    m_Url2GLTFLoader[id] = std::move(loader);
    ZVDebugger::Info(fmt::format("[MultiViewManager] LoadModel : id={}, url={}", id, url));
    // The page hears the id at once; the model follows when it has loaded.
    if (webModelListener) webModelListener.Call("onModelLoaded", master, id, url);
    // The proxy's queued call discards this value, so a page gets the id only through
    // onModelLoaded.
    return id;
}

void MultiViewManager::UnloadModel(std::int32_t idGLTF) {
    ZVDebugger::Info(fmt::format("[MultiViewManager] UnloadModel: {}", idGLTF));
    auto it = m_Url2GLTFLoader.find(idGLTF);
    // An unknown id, or one already unloaded, is ignored, so a repeated request does no harm.
    if (it == m_Url2GLTFLoader.end()) return;
    // Disposed while the map still owns it; the erase that follows destroys the loader and ends
    // any pointer obtained from Model.
    it->second->Dispose();
    m_Url2GLTFLoader.erase(it);
}

// The pointer is borrowed and null for an unknown id. It is valid until UnloadModel removes that
// id or Init clears the map, so it should not be stored.
const GLTFLoader* MultiViewManager::Model(std::int32_t id) const {
    auto it = m_Url2GLTFLoader.find(id);
    return it == m_Url2GLTFLoader.end() ? nullptr : it->second.get();
}

void MultiViewManager::OnWebViewClose(const std::any& sender, const EventCenter::Args& args) {
    const engine::Ref<VODodIvor> view = ViewOf(sender);
    const std::shared_ptr<AppInfo> entry = EntryOf(args);
    ZVLogger::Info("[MultiViewManager] OnWebViewClose: package={0}, url={1}", entry ? entry->packageName : std::string(),
                   entry ? entry->url : std::string());
    // Runs before the entry is checked, so the Android manager hears of every closed window that
    // has a container, including those no page opened. The lock is taken only afterwards.
    if (const phone::JavaObject container = ContainerOf(view); m_NativeAppManager && container)
        m_NativeAppManager.Call("onWebClosed", container);
    if (!entry) return;
    std::lock_guard lock(m_Mutex);
    // Erasing a package that is not in the map does nothing, so windows opened by other means need
    // no test here.
    m_Package2WebView.erase(entry->packageName);
}

}  // namespace dirudu
