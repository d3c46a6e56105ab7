#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// The SDK's component that shows notification windows, each a child object of its own.
class ZVNotificationListener : public engine::Behaviour {
public:
    // Removes every notification window it shows.
    void ClearAll();
};

}  // namespace dirudu
