#pragma once

#include <string>

#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"

namespace dirudu {

// The registered kind of the glasses device: it makes the one ZVDeviceSubsystem.
class ZVDeviceSubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVDeviceSubsystem> {
public:
    static constexpr const char* Name = "Subsystem.HMD";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
