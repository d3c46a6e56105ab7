/*
 * Decides which entries live in the drawer and keeps three entry lists in step with the package
 * names of the stored record. The TryFilter methods fill the lists while the application list is
 * filtered and leave the record alone; AddAppInfoToList and RemoveAppInfoFromList change both.
 * Reading replaces the record without rebuilding the lists, so it has to come before filtering,
 * and changes reach storage only through WriteUserStoragedAppsData.
 */
#include "framework/applist/groups/UserStoragedAppInfoDrawer.h"

#include <algorithm>

#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/settings/AppSettings.h"

namespace dirudu {
namespace {

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!Has(names, name)) names.push_back(name);
}
// Compares shared pointers, not package names: two objects for the same package both get in.
void AddOnce(UserStoragedAppInfoDrawer::List& list, const UserStoragedAppInfoDrawer::Entry& entry) {
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

}  // namespace

void UserStoragedAppInfoDrawer::ReadUserStoragedAppsData() {
    m_UserStoragedAppsData = PersistenceDataProxy::GetUserStoragedAppsData();
}

void UserStoragedAppInfoDrawer::WriteUserStoragedAppsData() const {
    PersistenceDataProxy::SetUserStoragedAppsData(m_UserStoragedAppsData);
}

void UserStoragedAppInfoDrawer::SetUserHideOptimizedNativeAppList(std::vector<std::string> list) {
    m_UserStoragedAppsData.userHideOptimizedNativeAppList = std::move(list);
}

bool UserStoragedAppInfoDrawer::TryFilterAppInfoToDrawer(const Entry& appInfo) {
    if (!appInfo || !AppSettings::SupportDrawer()) return false;
    const std::string& name = appInfo->packageName;
    // Types other than MRStandalone and Native stay in the application list.
    switch (appInfo->appType()) {
        case APPType::MRStandalone:
            if (!Has(m_UserStoragedAppsData.userHideMRAppList, name)) return false;
            AddOnce(userHideMRApps, appInfo);
            return true;
        case APPType::Native:
            if (AppInfoProxy::IsOptimizedNativeAppInfo(*appInfo)) {
                if (!Has(m_UserStoragedAppsData.userHideOptimizedNativeAppList, name)) return false;
                AddOnce(userHideOptimizedApps, appInfo);
                return true;
            }
            // The record works the other way round here: these applications are hidden unless
            // listed as shown. With an empty record an optimized native application stays visible,
            // while a non-optimized one goes to the drawer.
            if (Has(m_UserStoragedAppsData.userShowNoneOptimizedNativeAppList, name)) return false;
            AddOnce(userHideNoneOptimizedApps, appInfo);
            return true;
        default: return false;
    }
}

// Works without the stored names: being in no group is enough. The record is not changed either,
// so the entry is in the drawer's list only.
bool UserStoragedAppInfoDrawer::TryFilterRecommendAppInfo(const Entry& appInfo, bool isInGroups) {
    if (!appInfo || !AppSettings::SupportDrawer() || isInGroups) return false;
    if (appInfo->appType() == APPType::MRStandalone) {
        AddOnce(userHideMRApps, appInfo);
        return true;
    }
    // Native entries share the optimized list here, with no test of whether they are optimized.
    if (appInfo->appType() == APPType::Native) {
        AddOnce(userHideOptimizedApps, appInfo);
        return true;
    }
    return false;
}

void UserStoragedAppInfoDrawer::AddAppInfoToList(const Entry& appInfo, List& list) {
    if (!appInfo || appInfo->packageName.empty()) return;
    auto& data = m_UserStoragedAppsData;
    // The list is recognised by its address, so the caller must pass one of this object's three
    // members. A copy or another list matches no branch and nothing changes.
    if (&list == &userHideOptimizedApps) {
        AddOnce(list, appInfo);
        AddOnce(data.userHideOptimizedNativeAppList, appInfo->packageName);
    } else if (&list == &userHideNoneOptimizedApps) {
        AddOnce(list, appInfo);
        // Hiding here means dropping the name from the shown list, the reverse of the other two
        // branches.
        std::erase(data.userShowNoneOptimizedNativeAppList, appInfo->packageName);
    } else if (&list == &userHideMRApps) {
        AddOnce(list, appInfo);
        AddOnce(data.userHideMRAppList, appInfo->packageName);
    }
}

void UserStoragedAppInfoDrawer::RemoveAppInfoFromList(const Entry& appInfo, List& list) {
    if (!appInfo || appInfo->packageName.empty()) return;
    auto& data = m_UserStoragedAppsData;
    if (&list == &userHideOptimizedApps) {
        std::erase(list, appInfo);
        std::erase(data.userHideOptimizedNativeAppList, appInfo->packageName);
    } else if (&list == &userHideNoneOptimizedApps) {
        std::erase(list, appInfo);
        // Taking the application out of the drawer has to record it as shown, or the next
        // filtering would hide it again.
        AddOnce(data.userShowNoneOptimizedNativeAppList, appInfo->packageName);
    } else if (&list == &userHideMRApps) {
        std::erase(list, appInfo);
        std::erase(data.userHideMRAppList, appInfo->packageName);
    }
}

}  // namespace dirudu
