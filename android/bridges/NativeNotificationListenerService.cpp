#include "android/bridges/NativeNotificationListenerService.h"

#include "android/AndroidNativeInterface.h"
#include "android/bridges/BridgeProxy.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/dispatch/MainThreadDispatcher.h"
#include "phone/JavaClass.h"

namespace dirudu {

ZVEvent<std::string, int, int> NativeNotificationListenerService::onNotificationPosted;
ZVEvent<std::string, int> NativeNotificationListenerService::onNotificationRemoved;

namespace {

phone::JavaClass Service() { return phone::JavaClass(NativeNotificationListenerService::NATIVE_CLASS_NAME); }

std::string TextArgument(const phone::JavaArgs& args, std::size_t index) {
    return args.at(index).IsNull() ? std::string() : args.at(index).AsString();
}

}  // namespace

void NativeNotificationListenerService::SetCallback(std::shared_ptr<phone::JavaProxy> callback) {
    if (!AndroidNativeInterface::IsAndroid()) return;
    Service().CallStatic<void>("setCallback", phone::JavaObject(std::move(callback)));
}

void NativeNotificationListenerService::StartService() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    Service().CallStatic<void>("startService", NativeActivity::CurrentActivity());
}

void NativeNotificationListenerService::OpenNotificationListenSettings() {
    if (!AndroidNativeInterface::IsAndroid()) return;
    Service().CallStatic<void>("openNotificationListenSettings", NativeActivity::CurrentActivity());
}

bool NativeNotificationListenerService::IsNotificationListenerEnabled() {
    if (!AndroidNativeInterface::IsAndroid()) return false;
    return Service().CallStatic<bool>("isNotificationListenerEnabled", NativeActivity::CurrentActivity());
}

std::shared_ptr<phone::JavaProxy> NativeNotificationCallback::Create() {
    auto proxy = std::make_shared<BridgeProxy>(INTERFACE_NAME);
    proxy->Handle("onNotificationPosted", [](const phone::JavaArgs& a) {
        MainThreadDispatcher::ToMainThread([packageName = TextArgument(a, 0), id = a.at(1).AsInt(), badge = a.at(2).AsInt()] {
            if (NativeNotificationListenerService::onNotificationPosted.Count() == 0) return;
            NativeNotificationListenerService::onNotificationPosted.Invoke(packageName, id, badge);
        });
    });
    proxy->Handle("onNotificationRemoved", [](const phone::JavaArgs& a) {
        MainThreadDispatcher::ToMainThread([packageName = TextArgument(a, 0), id = a.at(1).AsInt()] {
            if (NativeNotificationListenerService::onNotificationRemoved.Count() == 0) return;
            NativeNotificationListenerService::onNotificationRemoved.Invoke(packageName, id);
        });
    });
    return proxy;
}

}  // namespace dirudu
