#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/serverconfig/ConfiguredAppInfoFill.h"
#include "framework/serverconfig/JsonData_AllAppInfoConfigResult.h"
#include "framework/serverconfig/ServerJsonRead.h"

namespace dirudu {

using serverjson::Read;
using serverjson::ReadOptional;

void from_json(const nlohmann::json& j, JsonData_ConfiguredAppInfo& value) {
    Read(j, "id", value.id);
    Read(j, "type", value.type);
    Read(j, "width", value.width);
    Read(j, "height", value.height);
    Read(j, "distance", value.distance);
    Read(j, "name", value.name);
    Read(j, "iconUrl", value.iconUrl);
    Read(j, "frontViewUrl", value.frontViewUrl);
    Read(j, "backViewUrl", value.backViewUrl);
    Read(j, "unionLink", value.unionLink);
    Read(j, "topLeftSubscript", value.topLeftSubscript);
    Read(j, "lowerLeftSubscript", value.lowerLeftSubscript);
    Read(j, "topRightSubscript", value.topRightSubscript);
    Read(j, "lowerRightSubscript", value.lowerRightSubscript);
}

void from_json(const nlohmann::json& j, JsonData_ConfiguredAppInfoGroup& value) {
    Read(j, "id", value.id);
    Read(j, "name", value.name);
    Read(j, "editSupport", value.editSupport);
    Read(j, "priority", value.priority);
    Read(j, "configDetails", value.configDetails);
}

void from_json(const nlohmann::json& j, JsonData_AllAppInfoConfig& value) {
    Read(j, "id", value.id);
    ReadOptional(j, "blacklist", value.blacklist);
    ReadOptional(j, "iconConfigs", value.iconConfigs);
}

void from_json(const nlohmann::json& j, JsonData_AllAppInfoConfigResult& value) { serverjson::ReadAnswer(j, value); }

float JsonData_ConfiguredAppInfo::ParseDistance(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    if (view.empty()) return 0.0f;
    if (view.front() == '+') view.remove_prefix(1);
    float result = 0.0f;
    // from_chars reads the point-decimal form regardless of the locale.
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), result);
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(result)) {
        throw std::invalid_argument("distance is not a decimal number: \"" + text + "\"");
    }
    return result;
}

std::shared_ptr<AppInfo> JsonData_ConfiguredAppInfo::ToAppInfo() const {
    const APPType appType = AppInfoProxy::ConvertHttpParamToAppType(type);
    if (appType == APPType::Unknown) {
        ZVLogger::Error("To AppInfo failed! AppType is unknown. Type = " + type);
        return nullptr;
    }
    auto info = std::make_shared<AppInfo>(appType, name, unionLink, std::vector<std::uint8_t>{}, std::string(), width,
                                          height, std::string());
    if (!FillConfiguredAppInfo(*info, distance, iconUrl, frontViewUrl, backViewUrl, unionLink)) return nullptr;
    return info;
}

std::string JsonData_ConfiguredAppInfo::ToString() const {
    return "ConfiguredAppInfo: \n name = " + name + "\n type = " + type + "\n width = " + std::to_string(width) +
           "\n height = " + std::to_string(height) + "\n distance = " + distance + "\n name = " + name +
           "\n iconUrl = " + iconUrl + "\n unionLink = " + unionLink;
}

}  // namespace dirudu
