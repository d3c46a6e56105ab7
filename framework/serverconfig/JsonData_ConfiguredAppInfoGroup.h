#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/serverconfig/JsonData_ConfiguredAppInfo.h"

namespace dirudu {

// One category group of the server's application configuration.
struct JsonData_ConfiguredAppInfoGroup {
    std::string id;
    std::string name;
    bool editSupport = true;
    int priority = 0;
    std::vector<JsonData_ConfiguredAppInfo> configDetails;
};

void from_json(const nlohmann::json& j, JsonData_ConfiguredAppInfoGroup& value);

}  // namespace dirudu
