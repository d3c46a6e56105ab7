#include "android/bridges/NativeDisplayHelper.h"

#include <algorithm>

#include "android/AndroidNativeInterface.h"
#include "android/bridges/BridgeProxy.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaClass.h"

namespace dirudu {

// The Android proxy of one home-side listener.
struct NativeDisplayHelper::NativeDisplayListener {
    IDisplayListener* m_Listener = nullptr;
    std::shared_ptr<BridgeProxy> proxy;
};

std::mutex NativeDisplayHelper::s_Lock;
std::vector<std::shared_ptr<NativeDisplayHelper::NativeDisplayListener>> NativeDisplayHelper::m_NativeListeners;

void NativeDisplayHelper::RegisterDisplayListener(IDisplayListener* listener) {
    if (listener == nullptr || !AndroidNativeInterface::IsAndroid()) return;
    {
        std::lock_guard lock(s_Lock);
        const bool known = std::any_of(m_NativeListeners.begin(), m_NativeListeners.end(),
                                       [listener](const auto& w) { return w->m_Listener == listener; });
        if (known) return;
    }
    auto wrapper = std::make_shared<NativeDisplayListener>();
    wrapper->m_Listener = listener;
    wrapper->proxy = std::make_shared<BridgeProxy>("ai.zelvo.android.diruduspaceproxy.DisplayListener");
    wrapper->proxy->Handle("onDisplayChanged", [listener](const phone::JavaArgs&) {
        ZVLogger::Info("[NativeDisplayListener] onDisplayChanged");
        listener->OnDisplayChanged();
    });
    // Kept only once the Android side took it, so a failed registration can be tried again.
    phone::JavaClass(NATIVE_CLASS_NAME)
        .CallStatic<void>("registerDisplayListener", NativeActivity::CurrentActivity(), phone::JavaObject(wrapper->proxy));
    std::lock_guard lock(s_Lock);
    m_NativeListeners.push_back(std::move(wrapper));
}

void NativeDisplayHelper::UnregisterDisplayListener(IDisplayListener* listener) {
    std::shared_ptr<NativeDisplayListener> wrapper;
    {
        std::lock_guard lock(s_Lock);
        auto found = std::find_if(m_NativeListeners.begin(), m_NativeListeners.end(),
                                  [listener](const auto& w) { return w->m_Listener == listener; });
        if (found == m_NativeListeners.end()) return;
        wrapper = *found;
        m_NativeListeners.erase(found);
    }
    if (!AndroidNativeInterface::IsAndroid()) return;
    phone::JavaClass(NATIVE_CLASS_NAME)
        .CallStatic<void>("unregisterDisplayListener", NativeActivity::CurrentActivity(), phone::JavaObject(wrapper->proxy));
}

std::size_t NativeDisplayHelper::RegisteredCount() {
    std::lock_guard lock(s_Lock);
    return m_NativeListeners.size();
}

}  // namespace dirudu
