#include "android/bridges/NativeMessageReceivers.h"

#include "android/AndroidNativeInterface.h"
#include "android/bridges/BridgeProxy.h"
#include "android/bridges/IMmsMessageListener.h"
#include "android/bridges/INetworkSttateChangeListener.h"
#include "android/bridges/ISmsMessageListener.h"
#include "foundation/android/natives/NativeActivity.h"
#include "phone/JavaClass.h"

namespace dirudu {
namespace {

constexpr const char* kPackage = "ai.zelvo.android.diruduspaceproxy.";

// Hands the proxy, or null, to the receiver class's static setter.
void SetStatic(const char* className, const char* setter, std::shared_ptr<phone::JavaProxy> proxy) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    phone::JavaClass(className).CallStatic<void>(setter, phone::JavaObject(proxy));
}

std::string TextArgument(const phone::JavaArgs& args, std::size_t index) {
    return args.at(index).IsNull() ? std::string() : args.at(index).AsString();
}

}  // namespace

std::shared_ptr<phone::JavaProxy> NativeNetworkStateReceiver::CreateProxy(INetworkSttateChangeListener* listener) {
    if (listener == nullptr) return nullptr;
    auto proxy = std::make_shared<BridgeProxy>(std::string(kPackage) + "NetworkStateChangeListener");
    proxy->Handle("setWifiEnabled", [listener](const phone::JavaArgs& a) { listener->SetWifiEnabled(a.at(0).AsBool()); });
    proxy->Handle("setWifiConnected",
                  [listener](const phone::JavaArgs& a) { listener->SetWifiConnected(a.at(0).AsBool()); });
    proxy->Handle("setMobileConnected",
                  [listener](const phone::JavaArgs& a) { listener->SetMobileConnected(a.at(0).AsBool()); });
    proxy->Handle("onStateChange", [listener](const phone::JavaArgs&) { listener->OnStateChange(); });
    return proxy;
}

void NativeNetworkStateReceiver::SetNetworkStateChangeListener(INetworkSttateChangeListener* listener) {
    SetStatic(NATIVE_CLASS_NAME, "setNetworkStateChangeListener", CreateProxy(listener));
}

void NativeNetworkStateReceiver::RegisterReceiver() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    phone::JavaObject receiver = phone::JavaObject::New(NATIVE_CLASS_NAME);
    phone::JavaClass(NATIVE_CLASS_NAME).CallStatic<void>("registerReceiver", NativeActivity::CurrentActivity(), receiver);
}

std::shared_ptr<phone::JavaProxy> NativeSmsMessageReceiver::CreateProxy(ISmsMessageListener* listener) {
    if (listener == nullptr) return nullptr;
    auto proxy = std::make_shared<BridgeProxy>(std::string(kPackage) + "SmsMessageListener");
    proxy->Handle("onSmsReceive", [listener](const phone::JavaArgs& a) {
        listener->OnSmsReceive(TextArgument(a, 0), TextArgument(a, 1));
    });
    return proxy;
}

void NativeSmsMessageReceiver::SetSmsMessageListener(ISmsMessageListener* listener) {
    SetStatic(NATIVE_CLASS_NAME, "setSmsMessageListener", CreateProxy(listener));
}

std::shared_ptr<phone::JavaProxy> NativeMmsMessageReceiver::CreateProxy(IMmsMessageListener* listener) {
    if (listener == nullptr) return nullptr;
    auto proxy = std::make_shared<BridgeProxy>(std::string(kPackage) + "MmsMessageListener");
    proxy->Handle("onMmsReceive", [listener](const phone::JavaArgs& a) { listener->OnMmsReceive(TextArgument(a, 0)); });
    return proxy;
}

void NativeMmsMessageReceiver::SetMmsMessageListener(IMmsMessageListener* listener) {
    SetStatic(NATIVE_CLASS_NAME, "setMmsMessageListener", CreateProxy(listener));
}

}  // namespace dirudu
