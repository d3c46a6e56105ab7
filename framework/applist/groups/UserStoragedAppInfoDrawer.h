#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/applist/groups/UserStoragedAppsData.h"

namespace dirudu {

class AppInfo;

// The applications the user put away, in memory, beside their stored record. Main thread.
class UserStoragedAppInfoDrawer {
public:
    using Entry = std::shared_ptr<AppInfo>;
    using List = std::vector<Entry>;

    List userHideOptimizedApps;
    List userHideNoneOptimizedApps;
    List userHideMRApps;
    UserStoragedAppsData m_UserStoragedAppsData;

    void ReadUserStoragedAppsData();
    void WriteUserStoragedAppsData() const;
    void SetUserHideOptimizedNativeAppList(std::vector<std::string> list);

    // Whether the entry belongs in the drawer; when it does it is added, once, to its list.
    bool TryFilterAppInfoToDrawer(const Entry& appInfo);
    bool TryFilterRecommendAppInfo(const Entry& appInfo, bool isInGroups);
    // Memory only; WriteUserStoragedAppsData stores.
    void AddAppInfoToList(const Entry& appInfo, List& list);
    void RemoveAppInfoFromList(const Entry& appInfo, List& list);
};

}  // namespace dirudu
