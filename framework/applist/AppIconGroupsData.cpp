/*
 * Maps the icon layout to and from JSON under three keys; a missing key reads as version 0 or an
 * empty list.
 */
#include "framework/applist/AppIconGroupsData.h"

namespace dirudu {

void to_json(nlohmann::json& j, const AppIconGroupsData& data) {
    j = nlohmann::json{{"dataVersion", data.dataVersion}, {"groupsList", data.groupsList}, {"bundleInfoList", data.bundleInfoList}};
}

void to_json(nlohmann::ordered_json& j, const AppIconGroupsData& data) {
    j = nlohmann::ordered_json{{"dataVersion", data.dataVersion}, {"groupsList", data.groupsList}, {"bundleInfoList", data.bundleInfoList}};
}

// A document that is not an object, or a present key of the wrong type, makes value() throw to the
// caller.
void from_json(const nlohmann::json& j, AppIconGroupsData& data) {
    data.dataVersion = j.value("dataVersion", 0);
    data.groupsList = j.value("groupsList", std::vector<AppInfoGroup>{});
    data.bundleInfoList = j.value("bundleInfoList", std::vector<BundleInfo>{});
}

}  // namespace dirudu
