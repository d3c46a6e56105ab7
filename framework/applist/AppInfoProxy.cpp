/*
 * Keeps the known apps, their icons and their icon groups, and tracks whether widgets may be used.
 * Start-up reads the stored drawer and group data, runs the filter chain, adds the resulting
 * entries one per frame, then places ungrouped apps and saves the layout if none was stored.
 * Installs, uninstalls and bundle removals later change the same lists and raise events.
 * m_AllPackages is the wider list of known apps, while m_ManagedPackages holds those the groups
 * and bookmarks are built from. The routines carry a weak pointer to m_Life and test it after
 * waiting, before they touch the proxy again.
 */
#include "framework/applist/AppInfoProxy.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppIcons.h"
#include "framework/applist/AppWindows.h"
#include "framework/applist/filters/AppInfoCustomFilter.h"
#include "framework/applist/filters/AppInfoInstalledFilter.h"
#include "framework/applist/filters/FilterChain.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/events/EventCenter.h"
#include "framework/net/CountryService.h"
#include "framework/net/NetworkStateSimpleDetector.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/resources/ResourceManager.h"
#include "framework/serverconfig/AppInfoRequestFilter.h"
#include "framework/dialogs/MessageDialogService.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {
namespace {

// The keys are matched exactly, including case: "APP-2D" gives Native, while "app-2d" is not found
// and ends up as Unknown in ConvertHttpParamToAppType.
const std::map<std::string, APPType>& AppTypeConfiguredIDMap() {
    static const std::map<std::string, APPType> map{
        {"web", APPType::WebView}, {"APP-2D", APPType::Native}, {"APP-3D", APPType::MRStandalone}, {"miniAPP", APPType::MRWidget}};
    return map;
}

const std::map<std::string, std::string>& MRWidgetIDMap() {
    static const std::map<std::string, std::string> map{
        {"miniApp_Tutorial", "TutorialWidgetContent"},   {"miniApp_WebBrowser", "VODodIvorWidgetContent"},
        {"miniApp_Photos", "PhotoWidgetContent"},         {"miniApp_RURir", "RURirWidgetContent"},
        {"miniApp_TV", "LiveWindowWidgetContent"},        {"miniApp_Bicycle", "BicycleWidgetContent"},
        {"miniApp_CloudXR", "CloudXRWidgetContent"}};
    return map;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Without an EventCenter the event is dropped silently, so callers must not rely on a listener
// having run.
void Raise(const char* eventName, std::any param) {
    if (auto bus = EventCenter::Instance()) bus->DispatchEvent(eventName, {}, param);
}

}  // namespace

// m_Life has to exist before the body runs, because GetAllPackageInfoAsync hands a weak pointer to
// it to the start-up routine. Its int value has no meaning; only whether the pointer has expired
// counts.
AppInfoProxy::AppInfoProxy() : mvc::Proxy(NAME), m_Life(std::make_shared<int>(0)) {
    ZVLogger::Info(FormatArg("AppInfoProxy create"));
    // Without a runner no start-up begins here, and the lists stay empty until something else
    // fills them. The nullptr becomes an empty callback, which StartUp tests before calling.
    if (engine::Ref<AsyncCoroutineRunner> runner = AsyncCoroutineRunner::Instance())
        m_InitCoroutine = std::make_unique<CoroutineOnce>(runner, GetAllPackageInfoAsync(nullptr));
}

AppInfoProxy::~AppInfoProxy() {
    // The routines on the shared components and the parked icons outlive nothing of this proxy.
    m_Life.reset();
    // If CallbackUtil is already gone the stop is skipped; should the routine still wake, it finds
    // m_Life expired and ends without using the proxy.
    if (m_PermissionRoutine.IsRunning())
        if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance()) host->StopCoroutine(m_PermissionRoutine);
}

void AppInfoProxy::OnRegister() {
    mvc::Proxy::OnRegister();
    RequestWidgetUsePermission();
}

void AppInfoProxy::OnRemove() { mvc::Proxy::OnRemove(); }

// EntryMap is a sequence of name and entry pairs, not a keyed map, so this walks it from the front
// and the first match wins. The order of insertion is kept, and inserting code must check for
// duplicates itself. A missing name gives nullptr.
AppInfoProxy::Entry AppInfoProxy::Find(const EntryMap& map, const std::string& packageName) {
    for (const auto& [name, entry] : map)
        if (name == packageName) return entry;
    return nullptr;
}

// Removes just the first match, which is enough as long as names are kept unique on insertion.
bool AppInfoProxy::Erase(EntryMap& map, const std::string& packageName) {
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& item) { return item.first == packageName; });
    if (it == map.end()) return false;
    map.erase(it);
    return true;
}

// The flag picks the list: an app moved to the drawer on install is found with fromAllInstalled
// set, but is not in the managed list unless it was added there separately.
AppInfoProxy::Entry AppInfoProxy::GetAppInfo(const std::string& packageName, bool fromAllInstalled) const {
    if (packageName.empty()) return nullptr;
    return Find(fromAllInstalled ? m_AllPackages : m_ManagedPackages, packageName);
}

AppInfoProxy::Entry AppInfoProxy::GetAppInfoByUrl(const std::string& url) const {
    if (url.empty()) return nullptr;
    for (const auto& [name, entry] : m_ManagedPackages)
        if (entry && entry->appType() == APPType::WebView && entry->url == url) return entry;
    return nullptr;
}

// Returns a copy of the managed list, not of m_AllPackages. The vector can be changed freely, but
// the entries in it are shared with the proxy.
std::vector<AppInfoProxy::Entry> AppInfoProxy::AllPackages() const {
    std::vector<Entry> entries;
    for (const auto& item : m_ManagedPackages) entries.push_back(item.second);
    return entries;
}

// An unlisted category yields -1, which sorts it behind categories with a priority of 0 or more in
// GenerateGroupsStackList.
int AppInfoProxy::GetGategoryPriority(const std::string& category) const {
    auto it = AppCategoryPriorityDict.find(category);
    return it == AppCategoryPriorityDict.end() ? -1 : it->second;
}

std::string AppInfoProxy::AppInfoConfigPath() {
    std::string path = PathUtility::Combine(PathUtility::ZVResourcePath(), "AppInfoConfig.xml");
    for (std::size_t at = path.find("file://"); at != std::string::npos; at = path.find("file://", at)) path.erase(at, 7);
    return path;
}

engine::Ref<engine::Behaviour> AppInfoProxy::GetAppIconByPackageName(const std::string& packageName) const {
    auto it = m_ManagedIcons.find(packageName);
    return it == m_ManagedIcons.end() ? engine::Ref<engine::Behaviour>() : it->second;
}

// Looks in m_AllPackages so that a picture can also be found for an app outside the managed list.
// An unknown name gives an empty texture.
SharedTexture AppInfoProxy::GetTextureByPackageName(const std::string& packageName) {
    Entry entry = Find(m_AllPackages, packageName);
    return entry ? entry->GetAndroidIconTexture() : SharedTexture();
}

// Returns the icon for an entry, creating it at most once per package name while it stays in
// m_ManagedIcons. New icons are parked, not interactable, under an inactive root until other code
// takes them. An empty result means a null entry, or a root or icon that could not be created.
engine::Ref<engine::Behaviour> AppInfoProxy::AddIcon(const Entry& appInfo) {
    if (!appInfo) return {};
    if (!m_IconsTempRoot) {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("tempIconsRoot");
        if (!root) return {};
        // The parking root must survive scene loads, since the icons kept under it would otherwise
        // be destroyed with the scene.
        engine::Object::DontDestroyOnLoad(root);
        root->transform()->SetPositionAndRotation(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion::identity);
        root->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        root->SetActive(false);
        m_IconsTempRoot = root->transform();
    }
    if (engine::Ref<engine::Behaviour> existing = GetAppIconByPackageName(appInfo->packageName)) return existing;
    // The parked icons may outlive the proxy; then they get no picture from it.
    std::weak_ptr<int> life = m_Life;
    // The picture is looked up by name when the icon asks for it, so the icon does not depend on
    // the entry's texture being ready now.
    engine::Ref<engine::Behaviour> icon = AppIcons::CreateIcon(appInfo, [this, life](const std::string& packageName) {
        return life.expired() ? SharedTexture() : GetTextureByPackageName(packageName);
    });
    if (!icon) {
        ZVLogger::Warning(FormatArg("[AppInfoProxy] AddIcon: no icon for " + appInfo->ToString()));
        return {};
    }
    icon->transform()->SetParent(m_IconsTempRoot);
    AppIcons::SetInteractable(icon, false);
    m_ManagedIcons[appInfo->packageName] = icon;
    return icon;
}

// Takes the icon out of the map first, so a later AddIcon builds a new one. With destroy false the
// icon object is left alive for whoever holds it. Returns false when no icon was registered under
// the name.
bool AppInfoProxy::RemoveAppIconByPackageName(const std::string& packageName, bool destroy) {
    auto it = m_ManagedIcons.find(packageName);
    if (it == m_ManagedIcons.end()) return false;
    engine::Ref<engine::Behaviour> icon = it->second;
    m_ManagedIcons.erase(it);
    if (destroy && icon) engine::Object::Destroy(icon);
    return true;
}

// Unlike RemoveAppIconByPackageName, this destroys the whole scene object that carries the icon,
// not just the component.
void AppInfoProxy::DestroyIconObject(const std::string& packageName) {
    auto it = m_ManagedIcons.find(packageName);
    if (it == m_ManagedIcons.end()) return;
    engine::Ref<engine::Behaviour> icon = it->second;
    m_ManagedIcons.erase(it);
    if (icon) engine::Object::Destroy(icon->sceneObject());
}

// Rejects an empty name, a name with the reserved prefix and a name on the ignore list. The prefix
// test covers every package that begins with it, so such packages need no entry in the list.
bool AppInfoProxy::IsValidPackageName(const std::string& packageName) {
    if (packageName.empty()) return false;
    if (packageName.starts_with(PackageName_Dirudu_Start_String)) return false;
    return !Contains(IgnoredAppList, packageName);
}

// Bundles follow the native-app setting as well, because a bundle is a set of package names; other
// types are accepted regardless.
bool AppInfoProxy::SupportAppType(APPType type) {
    if (type == APPType::Native || type == APPType::Bundle) return AppSettings::SupportNativeApp();
    return true;
}

bool AppInfoProxy::IsValidAppInfo(const AppInfo* appInfo) {
    return appInfo != nullptr && IsValidPackageName(appInfo->packageName) && SupportAppType(appInfo->appType());
}

// The URL is what makes a web entry a bookmark. Add and Remove use this test to decide what is
// stored, so a web entry without a URL is never persisted by them.
bool AppInfoProxy::IsWebBookmarkAppInfo(const AppInfo& appInfo) {
    return appInfo.appType() == APPType::WebView && !appInfo.url.empty();
}

bool AppInfoProxy::IsWebViewWidgetAppInfo(const AppInfo& appInfo) {
    // Looked up once, on the first call, and reused after that; the mapping table does not change
    // at run time.
    static const std::string webWidgetTypeName = ConvertHttpParamToMRWidgetPackageName("miniApp_WebBrowser");
    return appInfo.appType() == APPType::MRWidget && appInfo.packageName == webWidgetTypeName;
}

bool AppInfoProxy::IsOptimizedNativeAppInfo(const AppInfo& appInfo) {
    return appInfo.appType() == APPType::Native && !appInfo.packageName.empty() &&
           Contains(OptimizedNativeAppList, appInfo.packageName);
}

// Builds an entry from a device package. With useZvSDK set it becomes MRStandalone; without it, a
// normal third-party app becomes Native, and anything else gives nullptr. An empty package name is
// refused because the lists and the icon map are keyed by it.
AppInfoProxy::Entry AppInfoProxy::CreateAppInfo(const PackageInfo* packageInfo) {
    if (packageInfo == nullptr || packageInfo->packageName.empty()) return nullptr;
    if (!packageInfo->useZvSDK && !packageInfo->IsNormal3rdNativeApp()) return nullptr;
    auto entry = std::make_shared<AppInfo>(packageInfo->useZvSDK ? APPType::MRStandalone : APPType::Native,
                                           packageInfo->applicationName, packageInfo->packageName,
                                           std::vector<std::uint8_t>{}, std::string(), 0, 0, std::string());
    // The raw package data is kept with the entry because SupportToRunThisMRStandalone later reads
    // the supported devices from it.
    entry->packageInfo = *packageInfo;
    entry->isInstalled = true;
    entry->CompleteAppSizeInfo();
    entry->UpdateLocalizationLabel();
    return entry;
}

// Answers false whenever the device type cannot be determined: no subsystem, not available, or an
// exception from the query. An entry without package data is refused too, since its device list is
// unknown.
bool AppInfoProxy::SupportToRunThisMRStandalone(const AppInfo& info) {
    if (info.appType() != APPType::MRStandalone || !info.packageInfo) return false;
    auto device = ZVDevice::Subsystem();
    if (!device || !device->IsAvailable()) return false;
    ZVDeviceType deviceType;
    try {
        deviceType = device->GetDeviceType();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[AppInfoProxy] SupportToRunThisMRStandalone: ") + error.what());
        return false;
    }
    const auto& supported = info.packageInfo->supportedDevices;
    // An app that lists no devices is taken to support this one device type only; with a list, the
    // device's name must appear in it exactly.
    if (supported.empty()) return deviceType == ZVDeviceType::ZelvoKestrel;
    const char* name = deviceType == ZVDeviceType::ZelvoKestrel ? "ZelvoKestrel"
                       : deviceType == ZVDeviceType::ZelvoPlover ? "ZelvoPlover"
                                                                  : "";
    return Contains(supported, name);
}

APPType AppInfoProxy::ConvertHttpParamToAppType(const std::string& param) {
    auto it = AppTypeConfiguredIDMap().find(param);
    return it == AppTypeConfiguredIDMap().end() ? APPType::Unknown : it->second;
}

// An unknown link gives an empty string, so callers must test for that before using the result as
// a package name.
std::string AppInfoProxy::ConvertHttpParamToMRWidgetPackageName(const std::string& unionLink) {
    auto it = MRWidgetIDMap().find(unionLink);
    return it == MRWidgetIDMap().end() ? std::string() : it->second;
}

// Puts an entry in both lists unless its name is already there; an existing entry is kept, not
// replaced. With persist set, a bookmark also goes into the bookmark list and into storage.
// StartUp passes false and rebuilds the bookmark list once at the end.
void AppInfoProxy::Add(const Entry& appInfo, bool persist) {
    if (!appInfo) return;
    if (!Find(m_ManagedPackages, appInfo->packageName)) m_ManagedPackages.emplace_back(appInfo->packageName, appInfo);
    if (!Find(m_AllPackages, appInfo->packageName)) m_AllPackages.emplace_back(appInfo->packageName, appInfo);
    if (persist && IsWebBookmarkAppInfo(*appInfo)) {
        OnInsertWebBookmark(appInfo);
        PersistenceDataProxy::InsertWebView(*appInfo);
    }
}

// Undoes Add. With fromAllInstalled false the app leaves the managed list but can still be found
// in m_AllPackages. The icon is not touched, so the caller has to remove it separately.
void AppInfoProxy::Remove(const Entry& appInfo, bool fromAllInstalled, bool persist) {
    if (!appInfo) return;
    Erase(m_ManagedPackages, appInfo->packageName);
    if (fromAllInstalled) Erase(m_AllPackages, appInfo->packageName);
    if (persist && IsWebBookmarkAppInfo(*appInfo)) {
        OnRemoveWebBookmark(appInfo);
        PersistenceDataProxy::DeleteWebView(appInfo->packageName);
    }
}

// A new bookmark goes to the front. Duplicates are detected by shared pointer, so two separate
// entries with the same URL are both kept.
void AppInfoProxy::OnInsertWebBookmark(const Entry& appInfo) {
    if (std::find(m_WebBookmarkList.begin(), m_WebBookmarkList.end(), appInfo) == m_WebBookmarkList.end())
        m_WebBookmarkList.insert(m_WebBookmarkList.begin(), appInfo);
}

void AppInfoProxy::OnRemoveWebBookmark(const Entry& appInfo) {
    std::erase(m_WebBookmarkList, appInfo);
}

// Rebuilds the list from scratch in managed order, replacing the order that single inserts
// produced.
void AppInfoProxy::GenerateWebBookmarkList() {
    m_WebBookmarkList.clear();
    for (const auto& [name, entry] : m_ManagedPackages)
        if (entry && IsWebBookmarkAppInfo(*entry)) m_WebBookmarkList.push_back(entry);
}

// Unknown packages are ignored. The delete event goes out before anything is erased, so listeners
// can still look the app up; the closing event is sent once the lists and the icon are gone. The
// local shared pointer keeps the entry alive in between.
void AppInfoProxy::OnAppUninstalled(const std::string& packageName) {
    Entry entry = Find(m_AllPackages, packageName);
    if (!entry) return;
    Raise(EVENT_DELETE_APP_ICON, entry);
    AppWindows::Destroy(*entry);
    auto& drawer = StoragedAppInfoDrawer;
    // The drawer keeps MR apps and widgets apart from other apps, so the type decides which lists
    // can hold the entry. The optimized and non-optimized lists are both cleared of it, which
    // avoids having to classify it again.
    if (entry->appType() == APPType::MRStandalone || entry->appType() == APPType::MRWidget) {
        std::erase(drawer.userHideMRApps, entry);
    } else {
        std::erase(drawer.userHideOptimizedApps, entry);
        std::erase(drawer.userHideNoneOptimizedApps, entry);
    }
    if (!entry->packageName.empty()) {
        Erase(m_ManagedPackages, entry->packageName);
        Erase(m_AllPackages, entry->packageName);
        DestroyIconObject(entry->packageName);
    }
    Raise(Event_AppInfoProxy_OnAppUninstalled, packageName);
}

// addToGroup tells the caller whether the app needs a place in a group: false for a bad entry or
// one the drawer took, true when it joined the managed list and got an icon.
void AppInfoProxy::OnNewAppInstalled(const Entry& appInfo, bool& addToGroup) {
    if (!appInfo || appInfo->packageName.empty()) {
        engine::Debug::LogError("OnNewAppInstalled: packageName is null or empty!");
        addToGroup = false;
        return;
    }
    // Recorded before the drawer decides, so that a hidden app is still known and can be found by
    // OnAppUninstalled.
    if (!Find(m_AllPackages, appInfo->packageName)) m_AllPackages.emplace_back(appInfo->packageName, appInfo);
    if (StoragedAppInfoDrawer.TryFilterAppInfoToDrawer(appInfo)) {
        addToGroup = false;
    } else {
        Add(appInfo, false);
        AddIcon(appInfo);
        addToGroup = true;
    }
    Raise(Event_AppInfoProxy_OnNewAppInstalled, appInfo->packageName);
}

// Handles bundles only; entries of another type are left alone. It raises the delete event first,
// as OnAppUninstalled does, and also drops the bundle's definition from the group data.
void AppInfoProxy::OnDeleteAppBundle(const Entry& appInfo) {
    if (!appInfo || appInfo->appType() != APPType::Bundle || appInfo->packageName.empty()) return;
    Raise(EVENT_DELETE_APP_ICON, appInfo);
    try {
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
            analytics->LogEvent(AnalysisEventConstant::VEZARUVUZER_BUNDLE_REMOVE, "package_name",
                                nlohmann::json(appInfo->bundle).dump());
    } catch (...) {
        // Analytics never stops a removal.
    }
    Erase(m_ManagedPackages, appInfo->packageName);
    Erase(m_AllPackages, appInfo->packageName);
    DestroyIconObject(appInfo->packageName);
    RemoveBundleInfo(appInfo->packageName);
}

// Removes the bundle from the group data in memory and then notifies observers. Nothing is written
// to storage here, and an unknown name sends no notification.
void AppInfoProxy::RemoveBundleInfo(const std::string& name) {
    if (!m_GroupsData) return;
    auto& bundles = m_GroupsData->bundleInfoList;
    auto it = std::find_if(bundles.begin(), bundles.end(), [&](const BundleInfo& bundle) { return bundle.name == name; });
    if (it == bundles.end()) return;
    bundles.erase(it);
    // An empty key means the proxy is not registered, so there is nobody to send through; the
    // bundle has already been removed by then.
    if (MultitonKey().empty()) {
        ZVLogger::Warning(FormatArg("[AppInfoProxy] RemoveBundleInfo: not registered, " +
                                    std::string(Notify_OnBundleInfoRemoved) + " not sent for " + name));
        return;
    }
    SendNotification(Notify_OnBundleInfoRemoved, name);
}

void AppInfoProxy::RemoveBundleInfo(const BundleInfo& bundleInfo) { RemoveBundleInfo(bundleInfo.name); }

// Returns a copy, which is empty until group data has been loaded.
std::vector<BundleInfo> AppInfoProxy::GetInitialBundleInfos() const {
    return m_GroupsData ? m_GroupsData->bundleInfoList : std::vector<BundleInfo>{};
}

// Clears the stored data only; m_GroupsData and the drawer in memory keep their contents.
void AppInfoProxy::ClearGroupsData() {
    PersistenceDataProxy::ClearIconGroupsData();
    PersistenceDataProxy::ClearUserStoragedAppsData();
}

engine::Routine AppInfoProxy::GetAllPackageInfoAsync(std::function<void()> callback) {
    return StartUp(this, m_Life, std::move(callback));
}

// Gathers the apps, initializes the resources, then adds entries and arranges groups. It is given
// the proxy and the life token as parameters, which stay in the coroutine frame across waits. If
// the proxy dies on the way, the routine ends and the callback is not called.
engine::Routine AppInfoProxy::StartUp(AppInfoProxy* self, std::weak_ptr<int> life, std::function<void()> callback) {
    AppInfoList gathered;
    // The lambda may write to gathered by reference because that variable lives in this
    // coroutine's frame, which remains while the inner routine is awaited.
    co_await AsyncCoroutineRunner::Run(
        self->GetDevicePackageInfoAsync([&gathered](AppInfoList list) { gathered = std::move(list); }));
    if (life.expired()) co_return;
    if (engine::Ref<ResourceManager> resources = ResourceManager::Instance())
        co_await AsyncCoroutineRunner::Run(resources->Initialize());
    if (life.expired()) co_return;

    // An empty result still completes the callback, but nothing is arranged or saved, so a run
    // that found no apps does not store a layout.
    if (gathered.empty()) {
        if (callback) callback();
        co_return;
    }
    for (const Entry& entry : gathered) {
        ZVLogger::Info(FormatArg("[AppInfoProxy] Create Icon: " + (entry ? entry->ToString() : std::string())));
        self->Add(entry, false);
        // One entry per frame spreads the work out. The proxy may be destroyed during that frame,
        // so life is tested again before the next use of self.
        co_await engine::NextFrame{};
        if (life.expired()) co_return;
    }
    // Arranging comes before saving, so the stored layout already contains the apps that belonged
    // to no group. When the user has a stored layout, it is not overwritten here.
    self->AutoArrangeNoneGroupIcons();
    if (self->m_UserGroupDataIsEmpty) {
        if (self->m_GroupsData) PersistenceDataProxy::SetIconGroupsData(*self->m_GroupsData);
        StoragedAppInfoDrawer.WriteUserStoragedAppsData();
    }
    self->GenerateWebBookmarkList();
    ZVLogger::Info(FormatArg("[AppInfoProxy] GetAllPackageInfoAsync: Finish"));
    if (callback) callback();
}

engine::Routine AppInfoProxy::GetDevicePackageInfoAsync(std::function<void(AppInfoList)> callback) {
    return Gather(this, m_Life, std::move(callback));
}

// Runs the filter chain and passes on its output. The stored data must be read first: a filter can
// report installed apps while the chain runs, and CheckGroupsData then relies on the flag set by
// ReadAllGroups.
engine::Routine AppInfoProxy::Gather(AppInfoProxy* self, std::weak_ptr<int> life,
                                     std::function<void(AppInfoList)> callback) {
    self->InitOriginData();
    AppInfoList list;
    co_await RunFilterChain(self->m_Filters, {}, [&list](AppInfoList output) { list = std::move(output); });
    if (life.expired()) co_return;
    // The level is tested up front so that the strings are not built for each entry when they
    // would not be logged.
    if (ZVLogger::logLevel() <= LogLevel::Info)
        for (const Entry& entry : list)
            if (entry)
                ZVLogger::Info(FormatArg("[AppInfoProxy] get: packageName = " + entry->packageName +
                                         ", type = " + APPTypeName(entry->appType())));
    if (callback) callback(std::move(list));
}

// Starts the permission check at most once per proxy; repeated calls return at once. The
// CallbackUtil is created on demand because the routine needs a host to run on.
void AppInfoProxy::RequestWidgetUsePermission() {
    if (m_HasRequested || m_IsResultReceived) return;
    m_HasRequested = true;
    if (!m_NetworkStateDetector) m_NetworkStateDetector = std::make_unique<NetworkStateSimpleDetector>();
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        CallbackUtil::Init();
        host = CallbackUtil::Instance();
    }
    if (!host) {
        ZVLogger::Error(FormatArg("[AppInfoProxy] RequestWidgetUsePermission: no callback utility to run the check on"));
        return;
    }
    m_PermissionRoutine = host->StartCoroutine(DoWidgetUsePermissionPermission());
}

engine::Routine AppInfoProxy::DoWidgetUsePermissionPermission() { return PermissionCheck(this, m_Life); }

// Repeats rounds until an answer arrives. Each round starts a network check, then polls
// CountryService up to WidgetPermissionPollCount times, waiting WidgetPermissionPollInterval
// seconds before each poll. If, say, the first round ends unanswered because there was no
// connection, the next one checks the network again and can send the request then.
engine::Routine AppInfoProxy::PermissionCheck(AppInfoProxy* self, std::weak_ptr<int> life) {
    while (!self->m_IsResultReceived) {
        if (!self->m_NetworkStateDetector) self->m_NetworkStateDetector = std::make_unique<NetworkStateSimpleDetector>();
        self->m_NetworkStateDetector->CheckNetworkConnected(Delegate<void(bool)>(self, &AppInfoProxy::OnNetworkState));
        for (int poll = 0; poll < WidgetPermissionPollCount; ++poll) {
            co_await engine::WaitForSeconds{WidgetPermissionPollInterval};
            if (life.expired()) co_return;
            bool allowed = false;
            if (CountryService::TryCheck(allowed)) {
                // Set before the result is handled, so a later RequestWidgetUsePermission does not
                // start another check.
                self->m_IsResultReceived = true;
                self->OnReceiveWidgetUsePermissionState(allowed);
                co_return;
            }
        }
    }
}

// Only sends the request; the answer is picked up by the polling in PermissionCheck. Without a
// connection nothing is sent, and the next round tries again.
void AppInfoProxy::OnNetworkState(bool connected) {
    if (connected) CountryService::Send();
}

// One answer applies to every widget in the dictionary, whatever its earlier state; widgets not
// listed there are unrestricted in CheckWidgetUsePermission.
void AppInfoProxy::OnReceiveWidgetUsePermissionState(bool isAllow) {
    engine::Debug::Log(std::string("OnReceiveWidgetUsePermissionState: ") + (isAllow ? "True" : "False"));
    for (auto& [name, state] : m_WidgetUsePermissionStateDict) {
        state = isAllow ? WidgetUsePermissionState::Allow : WidgetUsePermissionState::Not_Allow_OnlySupprotInUS;
        Raise(Event_Refresh_Permission_State, {});
    }
}

// Returns true if the app may be used and reports the reason through permissionState. Null
// entries, other app types and widgets missing from the dictionary count as allowed. For a listed
// widget any state other than Allow refuses, and the dialog appears only on request.
bool AppInfoProxy::CheckWidgetUsePermission(const AppInfo* appInfo, bool showNotAllowDialog,
                                            WidgetUsePermissionState& permissionState) {
    permissionState = WidgetUsePermissionState::Allow;
    if (appInfo == nullptr || appInfo->appType() != APPType::MRWidget || appInfo->packageName.empty()) return true;
    auto it = std::find_if(m_WidgetUsePermissionStateDict.begin(), m_WidgetUsePermissionStateDict.end(),
                           [&](const auto& item) { return item.first == appInfo->packageName; });
    if (it == m_WidgetUsePermissionStateDict.end()) return true;
    permissionState = it->second;
    if (permissionState == WidgetUsePermissionState::Allow) return true;
    if (showNotAllowDialog) ShowPermissionNotAllowDialog(permissionState);
    return false;
}

void AppInfoProxy::ShowPermissionNotAllowDialog(WidgetUsePermissionState resultCode) {
    const char* key = nullptr;
    if (resultCode == WidgetUsePermissionState::Not_Allow_OnlySupprotInUS)
        key = "dialog_widget_permission_not_allow_only_support_in_us";
    else if (resultCode == WidgetUsePermissionState::Not_Allow_NetworkProblem)
        key = "dialog_widget_permission_not_allow_network_problem";
    // States without a message of their own show nothing.
    if (key == nullptr) return;
    // While the previous dialog is still present no second one opens, so repeated taps on a
    // refused widget do not stack dialogs.
    if (MessageDialogService::Has(m_WidgetUsePermissionDialogID)) return;
    m_WidgetUsePermissionDialogID = MessageDialogService::Show(key, 3.0f);
}

// Replaces the whole list, in contrast to AddAllInstalledAppInfo, which merges into it.
void AppInfoProxy::OnGenerateAllInstalledAppInfo(EntryMap allPackages) {
    m_AllPackages = std::move(allPackages);
    CheckGroupsData();
}

// Merges the reported apps into the known ones. An existing entry stays, since other lists and
// icons may share it, and at most gains a category. Grouping runs afterwards because it depends on
// those categories.
void AppInfoProxy::AddAllInstalledAppInfo(EntryMap allPackages) {
    for (auto& [name, entry] : allPackages) {
        if (Entry known = Find(m_AllPackages, name)) {
            // A wall entry has no category of its own: the configured one groups its icon.
            if (known->category.empty() && entry) known->category = entry->category;
            continue;
        }
        m_AllPackages.emplace_back(name, std::move(entry));
    }
    CheckGroupsData();
}

// Sets up the chain in a fixed order: request, custom, installed. m_Filters holds raw pointers to
// objects owned by m_OwnedFilters, so the two are rebuilt together, and this must not be called
// while a chain is running, as it destroys the filters in use.
void AppInfoProxy::UseHomeFilters() {
    m_OwnedFilters.clear();
    m_OwnedFilters.push_back(std::make_unique<AppInfoRequestFilter>());
    m_OwnedFilters.push_back(std::make_unique<AppInfoCustomFilter>());
    auto installed = std::make_unique<AppInfoInstalledFilter>();
    std::weak_ptr<int> life = m_Life;
    installed->OnGenerateAllInstalledAppInfo = [this, life](EntryMap map) {
        if (!life.expired()) AddAllInstalledAppInfo(std::move(map));
    };
    m_OwnedFilters.push_back(std::move(installed));
    m_Filters.clear();
    for (const std::unique_ptr<IAppInfoFilter>& filter : m_OwnedFilters) m_Filters.push_back(filter.get());
}

// Loads and arranges the groups without waiting for the filter chain. Data already loaded is
// returned as it is. ReadAllGroups leaves m_GroupsData filled on each of its paths, which is what
// makes the dereference valid. The reference points into the proxy, and its contents change when
// the groups are read again.
const AppIconGroupsData& AppInfoProxy::LoadGroupsData() {
    if (!m_GroupsData) {
        InitOriginData();
        CheckGroupsData();
        AutoArrangeNoneGroupIcons();
        if (m_UserGroupDataIsEmpty) {
            PersistenceDataProxy::SetIconGroupsData(*m_GroupsData);
            StoragedAppInfoDrawer.WriteUserStoragedAppsData();
        }
    }
    return *m_GroupsData;
}

void AppInfoProxy::InitOriginData() {
    ReadUserStoragedAppsData();
    ReadAllGroups();
}

void AppInfoProxy::ReadUserStoragedAppsData() {
    if (AppSettings::SupportDrawer()) StoragedAppInfoDrawer.ReadUserStoragedAppsData();
}

void AppInfoProxy::ReadAllGroups() {
    m_GroupsData = PersistenceDataProxy::GetIconGroupsData();
    if (m_GroupsData) return;
    // Remembers that no layout was stored. This flag lets CheckGroupsData generate groups and
    // makes the load paths save the result.
    m_UserGroupDataIsEmpty = true;
    if (SharedSettings::Carrier() == "VD") {
        m_GroupsData = CreatePresetGroupsForVD();
    } else {
        m_GroupsData.emplace();
        m_GroupsData->dataVersion = 1;
    }
}

AppIconGroupsData AppInfoProxy::CreatePresetGroupsForVD() {
    AppInfoGroup group;
    group.groupName = "앱데스크";
    group.appPackageNameList = {"bundle.onphone", "bundle.youtube"};
    std::vector<BundleInfo> bundles{
        {"bundle.onphone", "모바일tv 앱데스크", {"com.vendari.onphone", "com.android.chrome", "com.kakao.talk"}},
        {"bundle.youtube", "YouTube 앱데스크", {"com.google.android.youtube", "com.android.chrome", "com.kakao.talk"}}};
    // Bundles are reduced to what is installed. If just com.android.chrome of the three names in a
    // bundle is present, one name remains and the bundle is dropped.
    FilterPresetBundles(bundles);
    AppIconGroupsData data;
    data.dataVersion = 1;
    data.groupsList.push_back(std::move(group));
    data.bundleInfoList = std::move(bundles);
    return data;
}

void AppInfoProxy::FilterPresetBundles(std::vector<BundleInfo>& bundles) {
    // Runs backwards so that erasing an element does not shift those still to be visited. The test
    // i-- > 0 suits an unsigned index: size 2 visits 1 and 0, and size 0 visits none.
    for (std::size_t i = bundles.size(); i-- > 0;) {
        FilterInstalledAppPackageNames(bundles[i].packageNames);
        if (bundles[i].packageNames.size() <= 1) bundles.erase(bundles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AppInfoProxy::FilterInstalledAppPackageNames(std::vector<std::string>& names) {
    for (std::size_t i = names.size(); i-- > 0;)
        if (names[i].empty() || !AndroidServices::NativeInterface()->isInstalledApp(names[i]))
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
}

// Generates groups only when the user had no stored layout, so a stored arrangement is never mixed
// with generated groups. A failure is logged and start-up goes on; AutoArrangeNoneGroupIcons can
// still place the apps.
void AppInfoProxy::CheckGroupsData() {
    if (!m_UserGroupDataIsEmpty) return;
    if (!m_GroupsData) {
        m_GroupsData.emplace();
        m_GroupsData->dataVersion = 1;
    }
    try {
        GenerateGroupsDataByCategory();
    } catch (const std::exception& error) {
        ZVLogger::Error(FormatArg(std::string("[AppInfoProxy] GenerateGroupsDataByCategory failed, error: ") + error.what()));
    }
}

// Flattens the sorted stacks into one list and appends it after groups that are already there,
// such as the presets. m_GroupsData must hold a value, which CheckGroupsData ensures.
void AppInfoProxy::GenerateGroupsDataByCategory() {
    std::vector<std::vector<AppInfoGroup>> stacks;
    GenerateGroupsStackList(stacks);
    std::vector<AppInfoGroup> collection;
    for (auto& stack : stacks) {
        for (auto& group : stack) collection.push_back(std::move(group));
        stack.clear();
    }
    for (auto& group : collection) m_GroupsData->groupsList.push_back(std::move(group));
}

// Builds one stack of groups per category, opening a further group of the same name when the last
// is full. With apps a and c in category x and b in y, the stacks are x: {a, c} and y: {b}. Apps
// without a category are left out; those in the managed list are placed later by
// AutoArrangeNoneGroupIcons.
void AppInfoProxy::GenerateGroupsStackList(std::vector<std::vector<AppInfoGroup>>& stacks) {
    stacks.clear();
    std::vector<std::string> hiddenOptimized;
    std::vector<std::string> categories;
    for (const auto& [name, entry] : m_AllPackages) {
        if (!entry || entry->packageName.empty()) continue;
        if (entry->appType() == APPType::Native) {
            // Native apps are grouped only if they are on the optimized list; an optimized one
            // without a category goes to the drawer's hidden list instead.
            if (!IsOptimizedNativeAppInfo(*entry)) continue;
            if (entry->category.empty()) {
                hiddenOptimized.push_back(entry->packageName);
                continue;
            }
        }
        if (entry->category.empty()) continue;
        auto at = std::find(categories.begin(), categories.end(), entry->category);
        // categories and stacks grow together, so the same index serves both. For a new category
        // this is the old size, which is where the new stack is about to be added.
        std::size_t index = static_cast<std::size_t>(at - categories.begin());
        if (at == categories.end()) {
            categories.push_back(entry->category);
            stacks.emplace_back();
        }
        auto& stack = stacks[index];
        if (stack.empty() || stack.back().IsFull()) {
            AppInfoGroup group;
            group.groupName = entry->category;
            group.SetAppInfoProxy(this);
            group.appPackageNameList.push_back(entry->packageName);
            stack.push_back(std::move(group));
        } else {
            stack.back().appPackageNameList.push_back(entry->packageName);
        }
    }
    StoragedAppInfoDrawer.SetUserHideOptimizedNativeAppList(std::move(hiddenOptimized));
    // Higher priority comes first, and the stable sort keeps equal ones in the order they were
    // met. Calling back() is valid because each stack receives a group as soon as it is created.
    // With y at priority 2 and x unlisted at -1, y precedes x.
    std::stable_sort(stacks.begin(), stacks.end(), [this](const auto& a, const auto& b) {
        return GetGategoryPriority(a.back().groupName) > GetGategoryPriority(b.back().groupName);
    });
}

// Makes sure each managed app appears in some group. If the groups name a and b while a and c are
// managed, a counts as placed and c goes to the temporary group. Names of unmanaged apps stay in
// their groups untouched.
void AppInfoProxy::AutoArrangeNoneGroupIcons() {
    if (!m_GroupsData) return;
    std::vector<std::string> collected;
    auto& groups = m_GroupsData->groupsList;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i].SetAppInfoProxy(this);
        for (const auto& name : groups[i].appPackageNameList)
            if (Find(m_ManagedPackages, name)) collected.push_back(name);
        // Only the last group can be reused for loose apps, and only if IsRawName() holds and it
        // has room; otherwise AddToTempGroup appends a new one.
        if (i + 1 == groups.size() && groups[i].IsRawName() && !groups[i].IsFull() && !m_TempGroup) m_TempGroup = i;
    }
    for (const auto& [name, entry] : m_ManagedPackages) {
        if (std::find(collected.begin(), collected.end(), name) != collected.end()) continue;
        ZVLogger::Info(FormatArg("[AppInfoProxy] AddToTempGroup, PackageName = " + name));
        AddToTempGroup(name);
    }
    // The index is meaningful only during this pass, since groups may be added or replaced before
    // the next.
    m_TempGroup.reset();
}

// Appends the app to the current temporary group, or starts a new group when there is none, the
// index is out of range or the group is full. The group is tracked by index because push_back may
// move the vector's elements.
void AppInfoProxy::AddToTempGroup(const std::string& packageName) {
    if (packageName.empty() || !m_GroupsData) return;
    auto& groups = m_GroupsData->groupsList;
    if (!m_TempGroup || *m_TempGroup >= groups.size() || groups[*m_TempGroup].IsFull()) {
        AppInfoGroup group;
        group.SetAppInfoProxy(this);
        groups.push_back(std::move(group));
        m_TempGroup = groups.size() - 1;
    }
    groups[*m_TempGroup].appPackageNameList.push_back(packageName);
}

}  // namespace dirudu
