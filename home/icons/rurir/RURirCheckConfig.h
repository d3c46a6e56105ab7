#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace dirudu {

// The reply of the catalogue's entrance check (RURirModule::GetRequestURL).
struct RURirCheckConfigData {
    bool isPass = false;
};

struct RURirCheckConfig {
    std::int32_t code = 0;
    bool success = false;
    std::string msg;
    RURirCheckConfigData data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RURirCheckConfigData, isPass)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RURirCheckConfig, code, success, msg, data)

}  // namespace dirudu
