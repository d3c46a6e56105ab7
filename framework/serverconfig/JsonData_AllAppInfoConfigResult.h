#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/serverconfig/JsonData_AllAppInfoConfig.h"

namespace dirudu {

// The service's answer: usable when success is true and data with its groups is present.
struct JsonData_AllAppInfoConfigResult {
    int code = 0;
    bool success = false;
    std::string msg;
    std::optional<JsonData_AllAppInfoConfig> data;
};

void from_json(const nlohmann::json& j, JsonData_AllAppInfoConfigResult& value);

}  // namespace dirudu
