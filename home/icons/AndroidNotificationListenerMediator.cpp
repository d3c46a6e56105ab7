/*
 * Connects the Android notification listener service to the log. Registration hooks two handlers
 * to the service's static events, installs the callback, asks for access if needed and starts the
 * service; removal or destruction unhooks them. Listen is the one place that changes the hooks.
 */
#include "home/icons/AndroidNotificationListenerMediator.h"

#include "android/bridges/NativeNotificationListenerService.h"
#include "foundation/dispatch/Delegate.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfoProxy.h"

namespace dirudu {

AndroidNotificationListenerMediator::AndroidNotificationListenerMediator(std::shared_ptr<AppInfoProxy> appInfoProxy)
    : mvc::Mediator(NAME), m_AppInfoProxy(std::move(appInfoProxy)) {}

// The events are static and outlive the mediator, so its handlers must be off them before the
// object goes. After OnRemove this call does nothing.
AndroidNotificationListenerMediator::~AndroidNotificationListenerMediator() { Listen(false); }

void AndroidNotificationListenerMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    // Hooked before the callback is set and the service started, so that the first reports already
    // find a handler.
    Listen(true);
    // The service reports through the callback it is handed.
    NativeNotificationListenerService::SetCallback(NativeNotificationCallback::Create());
    // Opening the settings does not hold up what follows: the service is started whether or not
    // access has been granted.
    if (!NativeNotificationListenerService::IsNotificationListenerEnabled())
        NativeNotificationListenerService::OpenNotificationListenSettings();
    ZVLogger::Info("[AndroidNotificationListenerMediator] OnRegister: start notification listener service");
    NativeNotificationListenerService::StartService();
}

void AndroidNotificationListenerMediator::OnRemove() {
    Listen(false);
    mvc::Mediator::OnRemove();
}

void AndroidNotificationListenerMediator::Listen(bool on) {
    // Keeps a repeated call from hooking the handlers twice, which would log each report twice.
    if (on == m_Listening) return;
    // Built anew on each call, so the removal relies on delegates of the same object and method
    // comparing equal.
    const Delegate<void(std::string, int, int)> posted(this, &AndroidNotificationListenerMediator::OnNotificationPosted);
    const Delegate<void(std::string, int)> removed(this, &AndroidNotificationListenerMediator::OnNotificationRemoved);
    if (on) {
        NativeNotificationListenerService::onNotificationPosted += posted;
        NativeNotificationListenerService::onNotificationRemoved += removed;
    } else {
        NativeNotificationListenerService::onNotificationPosted -= posted;
        NativeNotificationListenerService::onNotificationRemoved -= removed;
    }
    m_Listening = on;
}

void AndroidNotificationListenerMediator::OnNotificationPosted(std::string packageName, int id, int badge) {
    ZVLogger::Info("[AndroidNotificationListenerMediator] OnNotificationPosted: packageName = " + packageName +
                   ", id = " + std::to_string(id) + ", badge = " + std::to_string(badge));
}

void AndroidNotificationListenerMediator::OnNotificationRemoved(std::string packageName, int id) {
    ZVLogger::Info("[AndroidNotificationListenerMediator] OnNotificationRemoved: packageName = " + packageName +
                   ", id = " + std::to_string(id));
}

}  // namespace dirudu
