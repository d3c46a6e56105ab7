/*
 * Converts between the catalogue server's JSON and the record types, through the from_json and
 * to_json functions that nlohmann::json finds by argument type. Reading is lenient about absence
 * and strict about types: a missing or null member leaves the field as it was, while a value that
 * cannot be converted throws out of the whole parse. A list reply is read from the outside in,
 * from the config through its manifest to the single records and their package details.
 */
#include "home/icons/rurir/RURirAppInfo.h"

#include "home/icons/rurir/RURirAppConfig.h"

namespace dirudu {

namespace {

// With size missing or null, the field keeps its default empty string; with a number there, get_to
// throws a type error, which the caller has to catch.
template <class T>
void Read(const nlohmann::json& json, const char* key, T& value) {
    auto found = json.find(key);
    if (found != json.end() && !found->is_null()) found->get_to(value);
}

}  // namespace

void from_json(const nlohmann::json& json, ApkInfo& info) {
    Read(json, "chinaStatus", info.chinaStatus);
    Read(json, "name", info.name);
    Read(json, "size", info.size);
    Read(json, "apkKey", info.apkKey);
    Read(json, "viewApk", info.viewApk);
}

void to_json(nlohmann::json& json, const ApkInfo& info) {
    json = {{"chinaStatus", info.chinaStatus}, {"name", info.name}, {"size", info.size},
            {"apkKey", info.apkKey}, {"viewApk", info.viewApk}};
}

void from_json(const nlohmann::json& json, RURirAppInfo& info) {
    Read(json, "id", info.id);
    Read(json, "name", info.name);
    Read(json, "appIcon", info.appIcon);
    Read(json, "appIconUrl", info.appIconUrl);
    Read(json, "appType", info.appType);
    Read(json, "appStatus", info.appStatus);
    Read(json, "isRecommend", info.isRecommend);
    Read(json, "recommendPriority", info.recommendPriority);
    Read(json, "introduction", info.introduction);
    Read(json, "googlePlay", info.googlePlay);
    Read(json, "updateTime", info.updateTime);
    Read(json, "countries", info.countries);
    Read(json, "languages", info.languages);
    Read(json, "recommendPicUrl", info.recommendPicUrl);
    Read(json, "packageName", info.packageName);
    Read(json, "version", info.version);
    // Allocated only for a real value, so a null pointer keeps meaning that the application has no
    // package details.
    if (auto apk = json.find("apk"); apk != json.end() && !apk->is_null()) {
        info.apk = std::make_shared<ApkInfo>();
        apk->get_to(*info.apk);
    }
    Read(json, "developer", info.developer);
    Read(json, "developerEmail", info.developerEmail);
}

void to_json(nlohmann::json& json, const RURirAppInfo& info) {
    // An absent package is written as an explicit null, which from_json reads back as none.
    json = {{"id", info.id},
            {"name", info.name},
            {"appIcon", info.appIcon},
            {"appIconUrl", info.appIconUrl},
            {"appType", info.appType},
            {"appStatus", info.appStatus},
            {"isRecommend", info.isRecommend},
            {"recommendPriority", info.recommendPriority},
            {"introduction", info.introduction},
            {"googlePlay", info.googlePlay},
            {"updateTime", info.updateTime},
            {"countries", info.countries},
            {"languages", info.languages},
            {"recommendPicUrl", info.recommendPicUrl},
            {"packageName", info.packageName},
            {"version", info.version},
            {"apk", info.apk ? nlohmann::json(*info.apk) : nlohmann::json()},
            {"developer", info.developer},
            {"developerEmail", info.developerEmail}};
}

void from_json(const nlohmann::json& json, RURirAppManifest& manifest) {
    Read(json, "total", manifest.total);
    auto list = json.find("data");
    if (list == json.end() || list->is_null()) return;
    // Throws when data is present but not an array. Null items are kept as null pointers, so the
    // size of the list counts them and whoever walks it must check each entry.
    for (const nlohmann::json& item : list->get_ref<const nlohmann::json::array_t&>()) {
        if (item.is_null()) {
            manifest.data.push_back(nullptr);
            continue;
        }
        auto info = std::make_shared<RURirAppInfo>();
        item.get_to(*info);
        manifest.data.push_back(std::move(info));
    }
}

void from_json(const nlohmann::json& json, RURirAppConfig& config) {
    Read(json, "code", config.code);
    Read(json, "success", config.success);
    // The reply nests two members of this name: the outer data is the manifest, whose own data is
    // the array of records.
    Read(json, "data", config.data);
}

}  // namespace dirudu
