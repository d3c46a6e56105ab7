#pragma once

#include "mvc/Proxy.h"

namespace dirudu {

// The ride's state on the riding facade.
class BicycleDataProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "BicycleDataProxy";

    BicycleDataProxy() : mvc::Proxy(NAME) {}

    bool m_IsOpen = false;
    // Engine time of the ride's start.
    float StartTime = 0.0f;
};

}  // namespace dirudu
