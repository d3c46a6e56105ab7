#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "phone/JavaObject.h"

namespace dirudu {

class ILGESwivelStateListener;
class BridgeProxy;

// Passes LG's swivel-state changes to any number of home-side listeners through one Android
// listener, registered with LG's display manager exactly while a listener is registered. Reports
// reach the listeners in registration order on the Android thread that delivers them; the list is
// copied under its lock, so registration on the main thread may run meanwhile.
class NativeLGESwivelStateCallback {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.LGESwivelStateCallback";

    static void RegisterLGESwivelStateListener(const phone::JavaObject& manager, ILGESwivelStateListener* listener);
    static void UnregisterLGESwivelStateListener(const phone::JavaObject& manager, ILGESwivelStateListener* listener);
    static std::size_t ListenerCount();
    static bool IsNativeListenerRegistered();

private:
    static void OnSwivelStateChanged(int state);

    static std::mutex s_Lock;
    static std::optional<std::vector<ILGESwivelStateListener*>> m_Listeners;
    static std::shared_ptr<BridgeProxy> m_NativeListener;
};

}  // namespace dirudu
