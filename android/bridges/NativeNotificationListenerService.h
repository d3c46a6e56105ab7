#pragma once

#include <memory>
#include <string>

#include "sdk/core/ZVEvent.h"

namespace phone {
class JavaProxy;
}  // namespace phone

namespace dirudu {

// The Android side's notification listener service: posted and removed notifications of other
// applications reach the static events on the main thread (dropped when no handler is there).
// Off Android nothing happens and the listener counts as disabled.
class NativeNotificationListenerService {
public:
    static constexpr const char* NATIVE_CLASS_NAME =
        "ai.zelvo.android.diruduspaceproxy.DiruduNotificationListenerService";

    // Package name, id, badge count.
    static ZVEvent<std::string, int, int> onNotificationPosted;
    // Package name, id.
    static ZVEvent<std::string, int> onNotificationRemoved;

    // Hands the callback to the service (null: none).
    static void SetCallback(std::shared_ptr<phone::JavaProxy> callback);
    static void StartService();
    // Opens Android's notification-access settings page.
    static void OpenNotificationListenSettings();
    static bool IsNotificationListenerEnabled();
};

// The callback the service calls on its thread; each report is posted to the main thread.
class NativeNotificationCallback {
public:
    static constexpr const char* INTERFACE_NAME = "ai.zelvo.android.diruduspaceproxy.NotificationCallback";
    static std::shared_ptr<phone::JavaProxy> Create();
};

}  // namespace dirudu
