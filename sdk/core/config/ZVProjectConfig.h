#pragma once

#include <string>
#include <vector>

#include "sdk/core/ZVDeviceType.h"

namespace dirudu {

// The glasses models an application runs on; an asset of the scene.
class ZVProjectConfig {
public:
    std::vector<ZVDeviceType> targetDeviceTypes{ZVDeviceType::ZelvoKestrel, ZVDeviceType::ZelvoPlover};

    // The model names in list order joined by "|" ("ZelvoKestrel|ZelvoPlover"); empty for none.
    std::string GetTargetDeviceTypesDesc() const;
};

}  // namespace dirudu
