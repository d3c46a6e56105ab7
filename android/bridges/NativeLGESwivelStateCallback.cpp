#include "android/bridges/NativeLGESwivelStateCallback.h"

#include <algorithm>
#include <string>

#include "android/bridges/BridgeProxy.h"
#include "android/bridges/ILGESwivelStateListener.h"
#include "foundation/logging/ZVLogger.h"
#include "phone/JavaClass.h"

namespace dirudu {

std::mutex NativeLGESwivelStateCallback::s_Lock;
std::optional<std::vector<ILGESwivelStateListener*>> NativeLGESwivelStateCallback::m_Listeners;
std::shared_ptr<BridgeProxy> NativeLGESwivelStateCallback::m_NativeListener;

void NativeLGESwivelStateCallback::RegisterLGESwivelStateListener(const phone::JavaObject& manager,
                                                                  ILGESwivelStateListener* listener) {
    std::shared_ptr<BridgeProxy> created;
    {
        std::lock_guard lock(s_Lock);
        if (!m_Listeners) m_Listeners.emplace();
        if (listener == nullptr || std::find(m_Listeners->begin(), m_Listeners->end(), listener) != m_Listeners->end())
            return;
        ZVLogger::Info("[NativeLGESwivelStateCallback] RegisterLGESwivelStateListener");
        m_Listeners->push_back(listener);
        if (m_NativeListener) return;
        created = std::make_shared<BridgeProxy>("ai.zelvo.android.diruduspaceproxy.LGESwivelStateListener");
        created->Handle("onSwivelStateChanged", [](const phone::JavaArgs& a) { OnSwivelStateChanged(a.at(0).AsInt()); });
        m_NativeListener = created;
    }
    const phone::JavaClass callback(NATIVE_CLASS_NAME);
    callback.CallStatic<void>("setLGESwivelStateListener", phone::JavaObject(created));
    callback.CallStatic<void>("registerSwivelStateCallback", manager);
}

void NativeLGESwivelStateCallback::UnregisterLGESwivelStateListener(const phone::JavaObject& manager,
                                                                    ILGESwivelStateListener* listener) {
    {
        std::lock_guard lock(s_Lock);
        if (!m_Listeners) m_Listeners.emplace();
        auto found = std::find(m_Listeners->begin(), m_Listeners->end(), listener);
        if (listener == nullptr || found == m_Listeners->end()) return;
        ZVLogger::Info("[NativeLGESwivelStateCallback] UnregisterLGESwivelStateListener");
        m_Listeners->erase(found);
        if (!m_Listeners->empty() || !m_NativeListener) return;
        // The Android side keeps its listener slot; a later first registration sets a new proxy.
        m_NativeListener.reset();
    }
    phone::JavaClass(NATIVE_CLASS_NAME).CallStatic<void>("unregisterSwivelStateCallback", manager);
}

std::size_t NativeLGESwivelStateCallback::ListenerCount() {
    std::lock_guard lock(s_Lock);
    return m_Listeners ? m_Listeners->size() : 0;
}

bool NativeLGESwivelStateCallback::IsNativeListenerRegistered() {
    std::lock_guard lock(s_Lock);
    return m_NativeListener != nullptr;
}

void NativeLGESwivelStateCallback::OnSwivelStateChanged(int state) {
    ZVLogger::Info("[NativeLGESwivelStateListener] onSwivelStateChanged: state = " + std::to_string(state));
    std::vector<ILGESwivelStateListener*> listeners;
    {
        std::lock_guard lock(s_Lock);
        if (m_Listeners) listeners = *m_Listeners;
    }
    for (ILGESwivelStateListener* listener : listeners) listener->OnSwivelStateChanged(state);
}

}  // namespace dirudu
