#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dirudu {

class AppInfo;

// One configured entry of the server's application configuration.
struct JsonData_ConfiguredAppInfo {
    std::string id;
    std::string type;
    int width = 0;
    int height = 0;
    std::string distance;
    std::string name;
    std::string iconUrl;
    std::string frontViewUrl;
    std::string backViewUrl;
    std::string unionLink;
    std::string topLeftSubscript;
    std::string lowerLeftSubscript;
    std::string topRightSubscript;
    std::string lowerRightSubscript;

    // The entry it describes, or none (logged) for an unknown type, an unknown widget link or an
    // empty web link. A distance that is not a decimal number throws std::invalid_argument.
    std::shared_ptr<AppInfo> ToAppInfo() const;
    std::string ToString() const;

    // The distance read as a decimal number with a point, whatever the phone's number format;
    // 0 when empty. Throws std::invalid_argument otherwise.
    static float ParseDistance(const std::string& text);
};

void from_json(const nlohmann::json& j, JsonData_ConfiguredAppInfo& value);

}  // namespace dirudu
