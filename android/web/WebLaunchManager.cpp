/*
 * Keeps the one manager of the Java web service together with the callback registered on it, and
 * forwards window, touch and display calls to that service. SharedInstance creates the pair on
 * demand and replaces it when the engine run changes; Dispose drops it and releases the Java side.
 * Off Android the Java object stays empty, so the calls do nothing and getDisplay returns nullptr.
 */
#include "android/web/WebLaunchManager.h"

#include "android/AndroidNativeInterface.h"
#include "android/web/WebDisplayProxy.h"
#include "android/web/WebLaunchCallback.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/PhoneBound.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/singleton/SingletonSupport.h"
#include "phone/Jni.h"

namespace dirudu {

namespace {

struct WebLaunchState {
    // The global reference table is made first, so that it outlives the manager kept here.
    WebLaunchState() { (void)phone::Jni::GlobalRefCount(); }
    std::shared_ptr<WebLaunchManager> instance;
    std::shared_ptr<WebLaunchCallback> callback;
    // The run for which the instance was last renewed; 0 until SharedInstance has seen a run.
    std::uint64_t run = 0;
};

WebLaunchState& RawState() {
    static WebLaunchState s_State;
    return s_State;
}

}  // namespace

WebLaunchManager::WebLaunchManager() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    m_NativeObject = phone::JavaObject::New(NATIVE_CLASS_NAME, NativeActivity::CurrentActivity());
}

std::shared_ptr<WebLaunchManager> WebLaunchManager::SharedInstance() {
    WebLaunchState& state = RawState();
    // What an earlier run (another engine host) made goes first.
    const std::uint64_t run = singleton_detail::CurrentRun();
    // With a pair made in run 1 and a call in run 2, run becomes 2, both pointers are dropped and
    // a new pair is made below. A current run of 0 leaves the existing pair in place. Unlike
    // Dispose, this does not call "release" on the old object.
    if (run != 0 && run != state.run) {
        state.run = run;
        state.instance.reset();
        state.callback.reset();
    }
    if (state.instance) return state.instance;
    auto callback = std::make_shared<WebLaunchCallback>();
    auto manager = std::make_shared<WebLaunchManager>();
    // The pair is stored only after the callback has been registered, so an exception up to this
    // point leaves no half-made instance behind and the next call tries again.
    if (manager->m_NativeObject) manager->m_NativeObject.Call("setCallback", callback);
    state.callback = callback;
    state.instance = manager;
    return manager;
}

// The reference is valid only while the state holds the manager, that is until Dispose or the
// renewal for a new run, so callers should fetch it each time.
WebLaunchManager& WebLaunchManager::Instance() { return *SharedInstance(); }

// Creates nothing, unlike Instance. A manager left from run 1 does not count in run 2.
bool WebLaunchManager::HasInstance() {
    WebLaunchState& state = RawState();
    const std::uint64_t run = singleton_detail::CurrentRun();
    return state.instance != nullptr && (run == 0 || run == state.run);
}

// Reads the stored pointer without creating a manager or checking the run, so asking from a late
// report cannot bring the service back after Dispose. It is null then.
std::shared_ptr<WebLaunchCallback> WebLaunchManager::RegisteredCallback() { return RawState().callback; }

void WebLaunchManager::Dispose() {
    ZVLogger::Info("[WebLaunchManager] Dispose");
    WebLaunchState& state = RawState();
    // The state is emptied before "release" is called: queued reports no longer match a registered
    // callback, and an exception from the call leaves no instance behind. The local pointer keeps
    // the manager alive until the call is done.
    std::shared_ptr<WebLaunchManager> manager = std::move(state.instance);
    state.instance.reset();
    state.callback.reset();
    if (manager && manager->m_NativeObject && IsFromRunningPhone(manager->m_NativeObject))
        manager->m_NativeObject.Call("release");
}

void WebLaunchManager::OpenWebView(const std::string& packageName, int width, int height) {
    ZVLogger::Info("[WebLaunchManager] openWebView: packageName = {0}", packageName);
    if (m_NativeObject) m_NativeObject.Call<phone::JavaValue>("openWebView", packageName, width, height);
}

void WebLaunchManager::CloseWebView(const std::string& packageName) {
    ZVLogger::Info("[WebLaunchManager] CloseWebView: packageName = {0}", packageName);
    if (m_NativeObject) m_NativeObject.Call("closeWebView", packageName);
}

void WebLaunchManager::touch(int displayId, int x, int y, int action) {
    if (m_NativeObject) m_NativeObject.Call("touch", displayId, x, y, action);
}

std::shared_ptr<WebDisplayProxy> WebLaunchManager::getDisplay(int displayId) {
    if (!m_NativeObject) return nullptr;
    phone::JavaObject display = m_NativeObject.Call<phone::JavaObject>("getDisplayProxy", displayId);
    // Each call wraps the display in a new proxy, so two proxies of one display do not share their
    // cached page control. An unknown display gives nullptr, which WebLaunchCallback::DisplayAdded
    // turns into an exception.
    return display ? std::make_shared<WebDisplayProxy>(std::move(display)) : nullptr;
}

}  // namespace dirudu
