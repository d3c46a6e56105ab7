#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dirudu {

// The catalogue's lists.
enum class RURirAppLstType : std::int32_t { Unknown = 0, Normal = 1, Game = 2, Recommend = 3, Search = 4 };

// The meaning of RURirAppInfo::appType; Normal and Game share the numbers of the list types.
enum class RURirAppType : std::int32_t { Unknown = 0, Normal = 1, Game = 2 };

// The package file of a catalogue application.
struct ApkInfo {
    bool chinaStatus = false;
    std::string name;     // handed to the package installer
    std::string size;     // shown unchanged
    std::string apkKey;
    std::string viewApk;  // download URL
};

// One catalogue application as the server describes it; a missing member keeps its default.
struct RURirAppInfo {
    std::string id;
    std::string name;
    std::string appIcon;
    std::string appIconUrl;
    std::int32_t appType = 0;
    std::int32_t appStatus = 0;
    bool isRecommend = false;
    std::int32_t recommendPriority = 0;
    std::string introduction;
    std::string googlePlay;
    std::string updateTime;
    std::vector<std::string> countries;
    std::vector<std::string> languages;
    std::string recommendPicUrl;
    std::string packageName;
    std::string version;
    std::shared_ptr<ApkInfo> apk;  // none when the reply has none
    std::string developer;
    std::string developerEmail;
};

void from_json(const nlohmann::json& json, ApkInfo& info);
void to_json(nlohmann::json& json, const ApkInfo& info);
void from_json(const nlohmann::json& json, RURirAppInfo& info);
void to_json(nlohmann::json& json, const RURirAppInfo& info);

}  // namespace dirudu
