#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Hosts the mapping run's refresh routine on its own scene object "PointCloudCoroutine", kept
// across scene loads.
class PointCloudCoroutine : public engine::Behaviour {
public:
    // Made when there is no live one.
    static engine::Ref<PointCloudCoroutine> Instance();

private:
    static engine::Ref<PointCloudCoroutine> _instance;
};

}  // namespace dirudu
