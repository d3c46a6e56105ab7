#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "home/icons/rurir/RURirAppInfo.h"

namespace dirudu {

// The page of applications in a list reply.
struct RURirAppManifest {
    std::int32_t total = 0;
    std::vector<std::shared_ptr<RURirAppInfo>> data;
};

// The reply of the catalogue's list endpoint.
struct RURirAppConfig {
    std::int32_t code = 0;
    bool success = false;
    RURirAppManifest data;
};

// A null element of a list is kept as none, so that the count matches the reply.
void from_json(const nlohmann::json& json, RURirAppManifest& manifest);
void from_json(const nlohmann::json& json, RURirAppConfig& config);

}  // namespace dirudu
