#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace dirudu {

// One named reference of a ReferenceCollector: a scene object or an asset.
struct ReferenceCollectorData {
    std::string key;
    engine::Ref<engine::Object> gameObject;
};

}  // namespace dirudu
