#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Where an open window is, relative to the head centre.
struct WidgetSpatialInfo {
    std::string packageName;
    engine::Vector3 position;
    engine::Quaternion rotation{0, 0, 0, 0};
    engine::Vector3 scale;
};

}  // namespace dirudu
