#pragma once

#include <memory>

namespace phone {
class JavaProxy;
}  // namespace phone

namespace dirudu {

class INetworkSttateChangeListener;
class ISmsMessageListener;
class IMmsMessageListener;

// The Android side's network-state receiver. Reports reach the listener on the Android thread
// that delivers them. Off Android nothing happens.
class NativeNetworkStateReceiver {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.NetworkStateReceiver";

    // A null listener hands nothing to the Android side, which clears its listener. The listener
    // must outlive its registration.
    static void SetNetworkStateChangeListener(INetworkSttateChangeListener* listener);
    // Registers a new receiver with the activity (the home relies on the receiver of its manifest).
    static void RegisterReceiver();
    // The proxy the Android side calls for `listener`.
    static std::shared_ptr<phone::JavaProxy> CreateProxy(INetworkSttateChangeListener* listener);
};

// The Android side's SMS receiver; as the network receiver.
class NativeSmsMessageReceiver {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.SmsMessageReceiver";
    static void SetSmsMessageListener(ISmsMessageListener* listener);
    static std::shared_ptr<phone::JavaProxy> CreateProxy(ISmsMessageListener* listener);
};

// The Android side's MMS receiver; as the network receiver.
class NativeMmsMessageReceiver {
public:
    static constexpr const char* NATIVE_CLASS_NAME = "ai.zelvo.android.diruduspaceproxy.MmsMessageReceiver";
    static void SetMmsMessageListener(IMmsMessageListener* listener);
    static std::shared_ptr<phone::JavaProxy> CreateProxy(IMmsMessageListener* listener);
};

}  // namespace dirudu
