#pragma once
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/filters/IFilter.h"
#include "framework/applist/groups/UserStoragedAppInfoDrawer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "foundation/routines/CoroutineOnce.h"
#include "mvc/Proxy.h"

namespace dirudu {

class NetworkStateSimpleDetector;
struct PackageInfo;

// The application-list model: every entry the home space knows (installed or not), the entries it
// manages and shows, and the web bookmarks, with the class-wide tables that classify entries.
// Entries are shared with the callers that look them up. Main thread.
class AppInfoProxy : public mvc::Proxy {
public:
    using Entry = std::shared_ptr<AppInfo>;
    // Package name → entry, in insertion order.
    using EntryMap = std::vector<std::pair<std::string, Entry>>;

    static constexpr const char* NAME = "AppInfoProxy";
    static constexpr const char* PackageName_Dirudu_Start_String = "ai.zelvo.dirudu";
    static constexpr const char* EVENT_DELETE_APP_ICON = "EVENT_DELETE_APP_ICON";
    static constexpr const char* Event_AppInfoProxy_OnAppUninstalled = "Event_AppInfoProxy_OnAppUninstalled";
    static constexpr const char* Event_AppInfoProxy_OnNewAppInstalled = "Event_AppInfoProxy_OnNewAppInstalled";

    static constexpr const char* Event_Refresh_Permission_State = "Event_Refresh_Permission_State";
    static constexpr const char* Notify_OnBundleInfoRemoved = "Notify_OnBundleInfoRemoved";
    // Country polls of one round of the widget-permission check, and the wait between them.
    static constexpr int WidgetPermissionPollCount = 20;
    static constexpr float WidgetPermissionPollInterval = 0.5f;

    enum class WidgetUsePermissionState : int {
        Allow = 1000,
        Not_Allow_NetworkProblem = 1001,
        Not_Allow_OnlySupprotInUS = 1002,
    };
    // Widgets that may only open where the service allows them; a widget not listed is allowed.
    static inline std::vector<std::pair<std::string, WidgetUsePermissionState>> m_WidgetUsePermissionStateDict{
        {"LiveWindowWidgetContent", WidgetUsePermissionState::Not_Allow_NetworkProblem}};
    static inline int m_WidgetUsePermissionDialogID = -1;

    static inline std::vector<std::string> OptimizedNativeAppList;
    static inline std::vector<std::string> IgnoredAppList;
    static inline std::map<std::string, int> AppCategoryPriorityDict;
    static inline UserStoragedAppInfoDrawer StoragedAppInfoDrawer;

    AppInfoProxy();
    ~AppInfoProxy() override;
    AppInfoProxy(const AppInfoProxy&) = delete;
    AppInfoProxy& operator=(const AppInfoProxy&) = delete;

    // Registration starts the widget-permission check (once per proxy).
    void OnRegister() override;
    void OnRemove() override;

    Entry GetAppInfo(const std::string& packageName, bool fromAllInstalled) const;
    Entry GetAppInfoByUrl(const std::string& url) const;
    std::vector<Entry> AllPackages() const;
    const std::vector<Entry>& GetWebBookmarkList() const { return m_WebBookmarkList; }
    int GetGategoryPriority(const std::string& category) const;
    // "AppInfoConfig.xml" in the external resource folder, without any "file://".
    static std::string AppInfoConfigPath();
    // The icon registered for the package, or null.
    engine::Ref<engine::Behaviour> GetAppIconByPackageName(const std::string& packageName) const;
    // The Android icon of the all-apps entry; none when the package is not there.
    SharedTexture GetTextureByPackageName(const std::string& packageName);

    static bool IsValidPackageName(const std::string& packageName);
    static bool SupportAppType(APPType type);
    static bool IsValidAppInfo(const AppInfo* appInfo);
    static bool IsWebBookmarkAppInfo(const AppInfo& appInfo);
    static bool IsWebViewWidgetAppInfo(const AppInfo& appInfo);
    static bool IsOptimizedNativeAppInfo(const AppInfo& appInfo);
    // A new installed entry for a glasses application or an ordinary user-installed phone
    // application; null for anything else.
    static Entry CreateAppInfo(const PackageInfo* packageInfo);
    // Whether the attached glasses can run the mixed-reality application.
    static bool SupportToRunThisMRStandalone(const AppInfo& info);
    // The kind of a server type string; Unknown for anything else.
    static APPType ConvertHttpParamToAppType(const std::string& param);
    // The built-in widget of a union link; empty for anything else.
    static std::string ConvertHttpParamToMRWidgetPackageName(const std::string& unionLink);

    // Into both maps, each only when the package is not there yet (the first entry stays).
    void Add(const Entry& appInfo, bool persist);
    void Remove(const Entry& appInfo, bool fromAllInstalled, bool persist);
    void OnInsertWebBookmark(const Entry& appInfo);
    void OnRemoveWebBookmark(const Entry& appInfo);
    void GenerateWebBookmarkList();
    // The entry's icon, made on first request and parked, not interactable, under a hidden root
    // kept across scene changes; null for kinds the icon factory makes no icon of.
    engine::Ref<engine::Behaviour> AddIcon(const Entry& appInfo);
    // Unregisters the package's icon and, with destroy, destroys the icon component (not its
    // object); false when the package has none.
    bool RemoveAppIconByPackageName(const std::string& packageName, bool destroy);
    // Tells the icon page first, takes the package out of both maps and tells the links last.
    void OnAppUninstalled(const std::string& packageName);
    // Into the all-apps map; into the managed map unless the drawer takes it (addToGroup false
    // then). Tells the links last.
    void OnNewAppInstalled(const Entry& appInfo, bool& addToGroup);
    // Takes a bundle entry out of both maps and its bundle out of the layout.
    void OnDeleteAppBundle(const Entry& appInfo);
    // Removes the layout's first bundle of the name and tells the bundle-save mediator.
    void RemoveBundleInfo(const std::string& name);
    void RemoveBundleInfo(const BundleInfo& bundleInfo);
    // The layout's bundles; none without a layout.
    std::vector<BundleInfo> GetInitialBundleInfos() const;
    // The layout's own bundle list, for the one holder that keeps it in step; null without a
    // layout.
    std::vector<BundleInfo>* StoredBundleInfos() { return m_GroupsData ? &m_GroupsData->bundleInfoList : nullptr; }
    // Deletes the stored layout and the user's stored drawer lists.
    void ClearGroupsData();

    // The start-up routine: gathers the entries, adds one per frame, arranges the ungrouped ones
    // and stores a first-time layout. Run through InitCoroutine.
    engine::Routine GetAllPackageInfoAsync(std::function<void()> callback);
    // Reads the layout and runs the proxy's filter list on an empty list.
    engine::Routine GetDevicePackageInfoAsync(std::function<void(AppInfoList)> callback);
    // Runs the start-up routine at most once; every caller may wait for it.
    CoroutineOnce* InitCoroutine() { return m_InitCoroutine.get(); }
    // The filters of the gathering step, run in order; empty until the home frame fills it.
    std::vector<IAppInfoFilter*>& Filters() { return m_Filters; }
    // The home's chain, kept by the proxy in place of the filter list: the services'
    // configuration (its cache, else the shipped default), the built-in widgets, then the
    // installed packages, whose map joins the all-apps map through AddAllInstalledAppInfo.
    void UseHomeFilters();
    // Replaces the all-apps map, then builds the first-time groups when no layout was stored.
    void OnGenerateAllInstalledAppInfo(EntryMap allPackages);
    // Adds the entries of the packages the all-apps map does not hold yet (the home frame's
    // entries came first and stay, taking the category of their package's new entry when they
    // have none), then builds the first-time groups as above.
    void AddAllInstalledAppInfo(EntryMap allPackages);

    // The layout for the icon pages, read on the first call when the start-up routine has not:
    // the home frame fills the list without that routine, so this reads the stored layout (on a
    // first start the installed apps' category groups, with the ungrouped entries arranged and
    // the layout stored) as the routine would.
    const AppIconGroupsData& LoadGroupsData();
    // The stored layout (read by ReadAllGroups).
    const std::optional<AppIconGroupsData>& GroupsData() const { return m_GroupsData; }
    std::vector<AppInfoGroup>& AllGroups() { return m_GroupsData->groupsList; }
    bool UserGroupDataIsEmpty() const { return m_UserGroupDataIsEmpty; }

    void InitOriginData();
    void ReadUserStoragedAppsData();
    // The stored layout, else a first-time one (the preset groups in the VD edition).
    void ReadAllGroups();
    static AppIconGroupsData CreatePresetGroupsForVD();
    static void FilterPresetBundles(std::vector<BundleInfo>& bundles);
    static void FilterInstalledAppPackageNames(std::vector<std::string>& names);
    void CheckGroupsData();
    void GenerateGroupsDataByCategory();
    // Groups of each category, stacks ordered by the category's priority, highest first.
    void GenerateGroupsStackList(std::vector<std::vector<AppInfoGroup>>& stacks);
    // Puts managed entries that are in no group into untitled filler groups at the end.
    void AutoArrangeNoneGroupIcons();
    void AddToTempGroup(const std::string& packageName);

    // Starts the country check once per proxy.
    void RequestWidgetUsePermission();
    // Polls the country service until it has answered, asking again whenever the network is
    // reported connected.
    engine::Routine DoWidgetUsePermissionPermission();
    void OnNetworkState(bool connected);
    bool HasRequested() const { return m_HasRequested; }
    bool IsResultReceived() const { return m_IsResultReceived; }
    // Sets every guarded widget from the country answer and tells the icons once per widget.
    void OnReceiveWidgetUsePermissionState(bool isAllow);
    // Whether the entry may be opened; a refused one shows its message when asked to.
    static bool CheckWidgetUsePermission(const AppInfo* appInfo, bool showNotAllowDialog,
                                         WidgetUsePermissionState& permissionState);
    // One short message at a time for a refusing state.
    static void ShowPermissionNotAllowDialog(WidgetUsePermissionState resultCode);

private:
    static engine::Routine StartUp(AppInfoProxy* self, std::weak_ptr<int> life, std::function<void()> callback);
    static engine::Routine Gather(AppInfoProxy* self, std::weak_ptr<int> life, std::function<void(AppInfoList)> callback);
    static engine::Routine PermissionCheck(AppInfoProxy* self, std::weak_ptr<int> life);
    static Entry Find(const EntryMap& map, const std::string& packageName);
    static bool Erase(EntryMap& map, const std::string& packageName);
    // Unregisters the package's icon and destroys its whole object.
    void DestroyIconObject(const std::string& packageName);

    EntryMap m_AllPackages;
    std::optional<AppIconGroupsData> m_GroupsData;
    bool m_UserGroupDataIsEmpty = false;
    // Index of the filler group in the layout's group list.
    std::optional<std::size_t> m_TempGroup;
    EntryMap m_ManagedPackages;
    std::map<std::string, engine::Ref<engine::Behaviour>> m_ManagedIcons;
    std::vector<Entry> m_WebBookmarkList;
    engine::Ref<engine::Transform> m_IconsTempRoot;
    // Expires with the proxy, so that its routines on the shared components end instead of
    // touching it afterwards.
    std::shared_ptr<int> m_Life;
    std::unique_ptr<CoroutineOnce> m_InitCoroutine;
    std::vector<IAppInfoFilter*> m_Filters;
    std::vector<std::unique_ptr<IAppInfoFilter>> m_OwnedFilters;

    bool m_HasRequested = false;
    bool m_IsResultReceived = false;
    std::unique_ptr<NetworkStateSimpleDetector> m_NetworkStateDetector;
    engine::RoutineHandle m_PermissionRoutine;
};

}  // namespace dirudu
