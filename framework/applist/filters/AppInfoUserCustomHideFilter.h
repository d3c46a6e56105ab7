#pragma once

#include <optional>
#include <string>

#include "framework/applist/AppIconGroupsData.h"
#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Moves the entries the user put away into the drawer (AppInfoProxy::StoragedAppInfoDrawer),
// removing them from the list; a recommended entry goes only when it is in no group.
class AppInfoUserCustomHideFilter : public IAppInfoFilter {
public:
    explicit AppInfoUserCustomHideFilter(std::optional<AppIconGroupsData> appIconGroupsData)
        : m_AppIconGroupsData(std::move(appIconGroupsData)) {}

    engine::Routine Execute(AppInfoList input, Callback callback) override;
    bool IsGroupsDataContainsPackageName(const std::string& packageName) const;

private:
    std::optional<AppIconGroupsData> m_AppIconGroupsData;
};

}  // namespace dirudu
