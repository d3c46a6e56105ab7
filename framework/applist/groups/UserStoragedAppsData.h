#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// The applications the user put into the drawer or took out of it, by package name.
struct UserStoragedAppsData {
    std::vector<std::string> userHideOptimizedNativeAppList;
    std::vector<std::string> userShowNoneOptimizedNativeAppList;
    std::vector<std::string> userHideMRAppList;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserStoragedAppsData, userHideOptimizedNativeAppList,
                                                userShowNoneOptimizedNativeAppList, userHideMRAppList)

}  // namespace dirudu
