#pragma once
#include <vector>

#include "framework/applist/BundleInfo.h"
#include "framework/applist/groups/AppInfoGroup.h"

namespace dirudu {

// The stored icon layout of the home menu: groups and bundles in their order.
struct AppIconGroupsData {
    int dataVersion = 0;
    std::vector<AppInfoGroup> groupsList;
    std::vector<BundleInfo> bundleInfoList;
};

void to_json(nlohmann::json& j, const AppIconGroupsData& data);
// The stored form: members in declaration order.
void to_json(nlohmann::ordered_json& j, const AppIconGroupsData& data);
void from_json(const nlohmann::json& j, AppIconGroupsData& data);

}  // namespace dirudu
