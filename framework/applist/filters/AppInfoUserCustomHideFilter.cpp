/*
 * Sorts each entry to the list or to the shared drawer, which decides and records the entry itself
 * when it takes one. Recommended entries go by group membership, the others by the drawer's stored
 * record. The group data is the filter's own copy, and without it an entry counts as being in no
 * group.
 */
#include "framework/applist/filters/AppInfoUserCustomHideFilter.h"

#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"

namespace dirudu {

bool AppInfoUserCustomHideFilter::IsGroupsDataContainsPackageName(const std::string& packageName) const {
    if (!m_AppIconGroupsData) return false;
    for (const AppInfoGroup& group : m_AppIconGroupsData->groupsList) {
        if (group.HasPackageName(packageName)) return true;
    }
    return false;
}

engine::Routine AppInfoUserCustomHideFilter::Execute(AppInfoList input, Callback callback) {
    UserStoragedAppInfoDrawer& drawer = AppInfoProxy::StoragedAppInfoDrawer;
    for (std::size_t i = input.size(); i-- > 0;) {
        // A reference into the list, so it may not be used after the erase below.
        const std::shared_ptr<AppInfo>& entry = input[i];
        if (!entry) continue;
        const bool hidden = entry->isRecommend
                                ? drawer.TryFilterRecommendAppInfo(entry, IsGroupsDataContainsPackageName(entry->packageName))
                                : drawer.TryFilterAppInfoToDrawer(entry);
        if (hidden) input.erase(input.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (callback) callback(input);
    co_await engine::NextFrame{};
}

}  // namespace dirudu
