/*
 * Keeps the icon pages and the app list in step with the packages on the phone. Package intents
 * and the return from a pause both end in one comparison of the phone's changed packages with the
 * app list, while facade notifications add or remove a single icon. The view supplies the app
 * list, so nearly every path gives up quietly when the view or its list is missing. A shared life
 * token lets the coroutine notice that the mediator has gone while it was waiting.
 */
#include "home/icons/IconPageMediator.h"

#include <exception>

#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/settings/Constant.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconPageView.h"
#include "home/icons/IntentListening.h"
#include "home/icons/model/AppGroupProxy.h"
#include "mvc/Notification.h"

namespace dirudu {

IconPageMediator::IconPageMediator() : mvc::Mediator(NAME) {
    ZVLogger::Info("IconPageMediator start.");
    // The proxy stays with the phone side, past the mediator.
    m_IntentProxy = ListenToIntents(
        m_Life, [this](const std::string& name, const std::string& data) { OnIntent(name, data); }, m_IntentToken,
        "IconPageMediator");
}

// The pause handler and the intent callback both point back at this object, so both are taken off
// before it goes. After OnRemove the pause part has nothing left to do.
IconPageMediator::~IconPageMediator() {
    ListenPause(false);
    if (m_IntentProxy) m_IntentProxy->RemoveOnIntentCallback(m_IntentToken);
}

void IconPageMediator::BindView(const std::vector<engine::Ref<IconPageView>>& views) {
    if (views.empty()) {
        ZVLogger::Error("Can not bind null to the mediator.");
        return;
    }
    m_IconPageView = views.front();
    ListenPause(true);
}

// An unchanged state returns early, so binding a view twice subscribes once. The flag changes only
// after the bus was reached, so a call made without a bus can be repeated later.
void IconPageMediator::ListenPause(bool on) {
    if (on == m_ListeningPause) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    const EventCenter::Handler handler(this, &IconPageMediator::OnAppPaused);
    if (on)
        bus->AddEventListener(Constant::Event_Application_Pause, handler);
    else
        bus->RemoveEventListener(Constant::Event_Application_Pause, handler);
    m_ListeningPause = on;
}

void IconPageMediator::OnRemove() { ListenPause(false); }

void IconPageMediator::RefreshView() {
    if (!m_IconPageView) return;
    AppInfoProxy* proxy = m_IconPageView->GetAppInfoProxy();
    if (!proxy) return;
    m_IconPageView->UpdatePackages(proxy->LoadGroupsData().groupsList);
}

void IconPageMediator::OnIntent(const std::string& name, const std::string& data) {
    ZVLogger::Info("Package manager received:name:{0}, data:{1}", name, data);
    if (name == "android.intent.action.PACKAGE_ADDED" || name == "android.intent.action.PACKAGE_INSTALL" ||
        name == "android.intent.action.PACKAGE_REMOVED")
        RefreshChangedApps();
}

void IconPageMediator::OnAppPaused(const std::any&, const EventCenter::Args& args) {
    // Only a bool of false, the return to the foreground, starts a refresh; a parameter of another
    // type casts to null and is ignored.
    if (const bool* paused = std::any_cast<bool>(&args.param); paused && !*paused) RefreshChangedApps();
}

// Two lookups decide each package. Installed and known needs nothing, installed but unknown gets
// an entry and an icon, known but no longer installed leaves the app list, and neither is skipped.
void IconPageMediator::RefreshChangedApps() {
    std::optional<std::vector<std::string>> names;
    try {
        names = AndroidNativeInterface::GetChangedPackageNames(false);
    } catch (const std::exception& error) {
        ZVLogger::Error(std::string("[IconPageMediator] GetChangedPackageNames: ") + error.what());
        return;
    }
    if (!names || names->empty() || !m_IconPageView) return;
    AppInfoProxy* proxy = m_IconPageView->GetAppInfoProxy();
    if (!proxy) return;
    for (const std::string& packageName : *names) {
        std::optional<PackageInfo> installed;
        try {
            installed = AndroidNativeInterface::GetAppInfo(packageName);
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[IconPageMediator] GetAppInfo: ") + error.what());
        }
        const std::shared_ptr<AppInfo> known = proxy->GetAppInfo(packageName, true);
        if (installed && known) continue;
        if (installed) {
            std::shared_ptr<AppInfo> entry = AppInfoProxy::CreateAppInfo(&*installed);
            if (!entry || !AppInfoProxy::IsValidAppInfo(entry.get())) continue;
            bool addToGroup = false;
            proxy->OnNewAppInstalled(entry, addToGroup);
            // With addToGroup true the icon joins the last group; with false the view only raises
            // its raw icon event.
            m_IconPageView->AddAppIcon(entry, addToGroup);
        } else if (known) {
            // The view is not called here; it takes icons off its pages when it hears
            // AppInfoProxy::EVENT_DELETE_APP_ICON.
            proxy->OnAppUninstalled(packageName);
        }
    }
}

std::vector<std::string> IconPageMediator::ListNotificationInterests() const { return {ADD_NEW_OR_UPDATE_ICON, REMOVE_ICON}; }

void IconPageMediator::HandleNotification(const mvc::Notification& notification) {
    // A body of another type, or one without an application, is ignored. The flag beside the
    // application is used for additions only, as a removal passes true.
    const auto* change = std::any_cast<IconChange>(&notification.Body());
    if (!change || !change->first) return;
    if (notification.Name() == ADD_NEW_OR_UPDATE_ICON)
        AsyncCoroutineRunner::Run(MainMenu_AddNewOrUpdateAppIcon(change->first, change->second));
    else if (notification.Name() == REMOVE_ICON)
        MainMenu_RemoveAppIcon(change->first, true);
}

// The application is taken by value because the coroutine runs on after its caller has returned,
// when a reference could dangle.
engine::Routine IconPageMediator::MainMenu_AddNewOrUpdateAppIcon(std::shared_ptr<AppInfo> appInfo, bool persist) {
    std::weak_ptr<int> life = m_Life;
    AppInfoProxy* proxy = m_IconPageView ? m_IconPageView->GetAppInfoProxy() : nullptr;
    if (!proxy) co_return;
    proxy->Add(appInfo, persist);
    // An icon that exists is initialised again with the new data, so an update does not make a
    // second one.
    if (engine::Ref<AppIcon> icon = proxy->GetAppIconByPackageName(appInfo->packageName).As<AppIcon>())
        icon->Init(appInfo);
    else
        proxy->AddIcon(appInfo);
    m_IconPageView->AddAppIcon(appInfo, true);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The mediator may have been destroyed during the two frames; the weak pointer shows it
    // without touching a member.
    if (life.expired()) co_return;
    // The groups model hears its save request on the event bus.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(AppGroupProxy::EVENT_SAVE_GROUPS_DATA);
}

void IconPageMediator::MainMenu_RemoveAppIcon(const std::shared_ptr<AppInfo>& appInfo, bool persist) {
    if (!appInfo || !m_IconPageView) return;
    // The panels let go of the icon before the app list forgets it.
    m_IconPageView->DeleteAppIcon(appInfo);
    AppInfoProxy* proxy = m_IconPageView->GetAppInfoProxy();
    if (!proxy) return;
    proxy->RemoveAppIconByPackageName(appInfo->packageName, true);
    proxy->Remove(appInfo, true, persist);
}

}  // namespace dirudu
