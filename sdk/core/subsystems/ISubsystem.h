#pragma once

#include "sdk/core/subsystems/ILifecycle.h"

namespace dirudu {

// A native-backed service of the SDK, made once per process from its descriptor.
class ISubsystem : public ILifecycle {
public:
    virtual bool running() const = 0;
};

}  // namespace dirudu
