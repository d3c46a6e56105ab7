/*
 * Keeps opened displays in memory and announces each through the event centre. OpenWebView stores
 * the display, then calls the callback, which looks it up again by id and dispatches
 * WEBVIEW_DISPLAY_ADDED with itself and the display. The shared manager sits in a function-local
 * state tagged with a run number, so a new run starts with no displays and ids from 1.
 */
#include "android/web/WebLaunchManagerSimulate.h"

#include <any>

#include "android/web/WebDisplayProxySimulate.h"
#include "android/web/WebLaunchCallback.h"
#include "android/web/WebLaunchCallbackSimulate.h"
#include "foundation/singleton/SingletonSupport.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

namespace {
struct SimulateState {
    std::shared_ptr<WebLaunchManagerSimulate> instance;
    std::uint64_t run = 0;
};
SimulateState& State() {
    static SimulateState s_State;
    return s_State;
}
}  // namespace

std::shared_ptr<WebLaunchManagerSimulate> WebLaunchManagerSimulate::SharedInstance() {
    SimulateState& state = State();
    const std::uint64_t run = singleton_detail::CurrentRun();
    // A changed run number drops the state's hold on the old manager; a caller still holding its
    // shared_ptr keeps that object, but it is no longer handed out.
    if (run != state.run) {
        state.run = run;
        state.instance.reset();
    }
    if (!state.instance) state.instance = std::make_shared<WebLaunchManagerSimulate>();
    return state.instance;
}

WebLaunchManagerSimulate& WebLaunchManagerSimulate::Instance() { return *SharedInstance(); }

WebLaunchManagerSimulate::WebLaunchManagerSimulate() : m_Callback(std::make_shared<WebLaunchCallbackSimulate>(*this)) {}

void WebLaunchManagerSimulate::OpenWebView(const std::string& packageName, int width, int height) {
    const int displayId = ++m_DisplayIDGenerator;
    m_DisplayProxies.push_back(std::make_shared<WebDisplayProxySimulate>(displayId, packageName, width, height));
    // The display must already be in the vector, because the callback finds it by id and returns
    // without an event otherwise.
    m_Callback->onDisplayAdded(displayId);
}

void WebLaunchManagerSimulate::CloseWebView(const std::string& packageName) {
    // erase returns the position after the removed element, so stepping back reaches the next
    // older display. With keys a, b, a, closing a removes index 2, passes b, then removes index 0.
    for (auto it = m_DisplayProxies.end(); it != m_DisplayProxies.begin();) {
        --it;
        auto display = std::static_pointer_cast<WebDisplayProxySimulate>(*it);
        if (display->GetName() != packageName) continue;
        display->Release();
        it = m_DisplayProxies.erase(it);
    }
}

void WebLaunchManagerSimulate::touch(int, int, int, int) {}

std::shared_ptr<WebDisplayProxySimulate> WebLaunchManagerSimulate::GetDisplayProxy(int displayId) const {
    for (const auto& display : m_DisplayProxies)
        if (display->GetDisplayId() == displayId) return std::static_pointer_cast<WebDisplayProxySimulate>(display);
    return nullptr;
}

void WebLaunchCallbackSimulate::onDisplayAdded(int displayId) {
    std::shared_ptr<IDisplayProxy> display = m_Manager.GetDisplayProxy(displayId);
    if (!display) return;
    EventCenter::Instance()->DispatchEvent(WebLaunchCallback::WEBVIEW_DISPLAY_ADDED, std::any(shared_from_this()),
                                           std::any(display));
}

}  // namespace dirudu
