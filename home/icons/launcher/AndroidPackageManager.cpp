#include "home/icons/launcher/AndroidPackageManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>

#include "android/AndroidIntentCallbackProxy.h"
#include "android/AndroidNativeInterface.h"
#include "android/LaunchManager.h"
#include "engine/app/Debug.h"
#include "framework/events/CallbackUtil.h"
#include "home/icons/launcher/AndroidPackage.h"
#include "home/icons/launcher/AppInfoItem.h"
#include "home/icons/launcher/CleanProcessIcon.h"
#include "home/icons/launcher/IconLayoutManager.h"
#include "home/icons/launcher/Menu.h"

namespace dirudu {
namespace {

bool OnList(const std::string& packageName) {
    return std::any_of(AndroidPackageManager::whitelist.begin(), AndroidPackageManager::whitelist.end(),
                       [&](const char* listed) { return packageName == listed; });
}

void KillProcess(const std::string& packageName) {
    try {
        AndroidNativeInterface::KillProcess(packageName);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[AndroidPackageManager] KillProcess " + packageName + ": " + error.what());
    }
}

}  // namespace

void AndroidPackageManager::Awake() { CallbackUtil::Init(); }

void AndroidPackageManager::Start() {
    AddEventListeners();
    Init();
}

void AndroidPackageManager::OnDestroy() {
    RemoveEventListeners();
    try {
        AndroidNativeInterface::UnregisterIntentReivers();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidPackageManager] UnregisterIntentReivers: ") + error.what());
    }
}

void AndroidPackageManager::AddEventListeners() {
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->AddEventListener(AppInfoItem::CLICK, EventCenter::Handler(this, &AndroidPackageManager::OnClickAppItem));
        events->AddEventListener(Menu::CLICK, EventCenter::Handler(this, &AndroidPackageManager::OnClickMenu));
        events->AddEventListener(CleanProcessIcon::CLICK,
                                 EventCenter::Handler(this, &AndroidPackageManager::OnClickClean));
        m_Listening = true;
    }
    m_IntentProxy = std::make_shared<AndroidIntentCallbackProxy>();
    // The proxy runs its handlers on the main thread; the manager may be gone by then.
    engine::Ref<AndroidPackageManager> self(this);
    m_IntentToken = m_IntentProxy->AddOnIntentCallback([self](const std::string& name, const std::string& data) {
        if (self) self->OnIntent(name, data);
    });
    try {
        AndroidNativeInterface::SetIntentCallback(m_IntentProxy);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidPackageManager] SetIntentCallback: ") + error.what());
    }
}

void AndroidPackageManager::RemoveEventListeners() {
    if (m_IntentProxy) m_IntentProxy->RemoveOnIntentCallback(m_IntentToken);
    if (!m_Listening) return;
    m_Listening = false;
    if (engine::Ref<EventCenter> events = EventCenter::Instance()) {
        events->RemoveEventListener(AppInfoItem::CLICK,
                                    EventCenter::Handler(this, &AndroidPackageManager::OnClickAppItem));
        events->RemoveEventListener(Menu::CLICK, EventCenter::Handler(this, &AndroidPackageManager::OnClickMenu));
        events->RemoveEventListener(CleanProcessIcon::CLICK,
                                    EventCenter::Handler(this, &AndroidPackageManager::OnClickClean));
    }
}

void AndroidPackageManager::Init() {
    // Every listed package as installed, in Android's order.
    std::vector<std::shared_ptr<AndroidPackage>> installed;
    for (const PackageInfo& info : GetInterestedPackageInfo()) installed.push_back(AddPackage(info));
    if (layoutManager) layoutManager->UpdatePackages(installed, {});
}

void AndroidPackageManager::OnApplicationFocus(bool focused) {
    try {
        if (focused)
            AndroidNativeInterface::RegisterIntents();
        else
            AndroidNativeInterface::UnregisterIntents();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidPackageManager] OnApplicationFocus: ") + error.what());
    }
}

void AndroidPackageManager::OnApplicationPause(bool paused) {
    if (paused) {
        m_NeverBeenPaused = false;
    } else if (!m_NeverBeenPaused) {
        CheckPackageChange();
    }
}

std::vector<PackageInfo> AndroidPackageManager::GetInterestedPackageInfo() {
    std::optional<std::vector<PackageInfo>> installed;
    try {
        installed = AndroidNativeInterface::GetInstalledApps();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AndroidPackageManager] GetInstalledApps: ") + error.what());
    }
    std::vector<PackageInfo> interesting;
    if (!installed) return interesting;
    for (PackageInfo& info : *installed)
        if (OnList(info.packageName)) interesting.push_back(std::move(info));
    return interesting;
}

std::shared_ptr<AndroidPackage> AndroidPackageManager::AddPackage(const PackageInfo& info) {
    auto package = std::make_shared<AndroidPackage>(info);
    m_ManagedPackages[info.packageName] = package;
    return package;
}

void AndroidPackageManager::GetChangedPackages(std::vector<std::shared_ptr<AndroidPackage>>& installed,
                                               std::vector<std::shared_ptr<AndroidPackage>>& uninstalled) {
    const std::vector<PackageInfo> interesting = GetInterestedPackageInfo();
    std::set<std::string> names;
    for (const PackageInfo& info : interesting) {
        names.insert(info.packageName);
        if (!m_ManagedPackages.contains(info.packageName)) installed.push_back(std::make_shared<AndroidPackage>(info));
    }
    for (const auto& [name, package] : m_ManagedPackages)
        if (!names.contains(name)) uninstalled.push_back(package);
}

void AndroidPackageManager::CheckPackageChange() {
    std::vector<std::shared_ptr<AndroidPackage>> installed;
    std::vector<std::shared_ptr<AndroidPackage>> uninstalled;
    GetChangedPackages(installed, uninstalled);
    for (const std::shared_ptr<AndroidPackage>& package : installed)
        m_ManagedPackages[package->packageInfo().packageName] = package;
    for (const std::shared_ptr<AndroidPackage>& package : uninstalled)
        m_ManagedPackages.erase(package->packageInfo().packageName);
    if (layoutManager) layoutManager->UpdatePackages(installed, uninstalled);
}

void AndroidPackageManager::OnIntent(const std::string& name, const std::string& data) {
    engine::Debug::LogError("Package manager received:name:" + name + ", data:" + data);
    if (std::find_if(PACKAGE_INTENTS.begin(), PACKAGE_INTENTS.end(),
                     [&](const char* intent) { return name == intent; }) != PACKAGE_INTENTS.end())
        CheckPackageChange();
}

void AndroidPackageManager::OnClickAppItem(const std::any&, const EventCenter::Args& args) {
    engine::Debug::Log("OnClickAppItem");
    const PackageInfo* info = std::any_cast<PackageInfo>(&args.param);
    if (!info) return;
    const std::string packageName = info->packageName;
    CallbackUtil::MainThreadCall(Action([packageName] {
                                     try {
                                         LaunchManager::Instance().requestLaunchApp(packageName, DISPLAY_WIDTH,
                                                                                    DISPLAY_HEIGHT);
                                     } catch (const std::exception& error) {
                                         engine::Debug::LogError("[AndroidPackageManager] requestLaunchApp " +
                                                                 packageName + ": " + error.what());
                                     }
                                 }),
                                 true);
}

void AndroidPackageManager::OnClickMenu(const std::any& sender, const EventCenter::Args& args) {
    Menu* const* menu = std::any_cast<Menu*>(&sender);
    const Menu::MenuOperation* operation = std::any_cast<Menu::MenuOperation>(&args.param);
    if (!menu || !*menu || !operation) return;
    const std::string packageName = (*menu)->packageInfo().packageName;
    if (*operation == Menu::MenuOperation::Uninstall) {
        // The phone asks the wearer to confirm; the tile goes when Android reports the removal.
        try {
            AndroidNativeInterface::UninstallPackage(packageName);
        } catch (const std::exception& error) {
            engine::Debug::LogError("[AndroidPackageManager] UninstallPackage " + packageName + ": " + error.what());
        }
    } else if (*operation == Menu::MenuOperation::ForceStop) {
        KillProcess(packageName);
    }
}

void AndroidPackageManager::OnClickClean(const std::any&, const EventCenter::Args&) { CleanProcesses(); }

void AndroidPackageManager::CleanProcesses() {
    for (const auto& [name, package] : m_ManagedPackages) KillProcess(name);
}

}  // namespace dirudu
