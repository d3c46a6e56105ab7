#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/serverconfig/JsonData_ConfiguredAppInfoGroup.h"

namespace dirudu {

// The configuration itself: the blacklist and the groups, the first the most important.
struct JsonData_AllAppInfoConfig {
    std::string id;
    std::optional<std::vector<std::string>> blacklist;
    std::optional<std::vector<JsonData_ConfiguredAppInfoGroup>> iconConfigs;
};

void from_json(const nlohmann::json& j, JsonData_AllAppInfoConfig& value);

}  // namespace dirudu
