#pragma once

#include <string>

#include "sdk/core/subsystems/ISubsystem.h"

namespace dirudu {

// The registered description of one kind of subsystem, which makes that subsystem.
class ISubsystemDescriptor {
public:
    virtual ~ISubsystemDescriptor() = default;
    virtual std::string id() const = 0;
    // The subsystem of this kind: made on the first call, the same one on every later call. It
    // lives for the rest of the process.
    virtual ISubsystem* Create() = 0;
};

}  // namespace dirudu
