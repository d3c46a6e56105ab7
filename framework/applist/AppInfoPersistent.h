/*
 * Holds plain values that nlohmann::json converts through the two free functions, which must stay
 * in this namespace because the library finds them by argument-dependent lookup on the record
 * type.
 */
#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class AppInfo;

// The stored form of a web-page entry.
struct AppInfoPersistent {
    std::string packageName;
    int type = 0;
    std::string label;
    int appWidth = 0;
    int appHeight = 0;
    std::string category;
    std::string url;
    std::string iconTexturePath;

    AppInfoPersistent() = default;
    explicit AppInfoPersistent(const AppInfo& appInfo);
    void CopyTo(AppInfo& appInfo) const;
};

void to_json(nlohmann::json& j, const AppInfoPersistent& record);
void from_json(const nlohmann::json& j, AppInfoPersistent& record);

}  // namespace dirudu
