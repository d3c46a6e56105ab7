#include "sdk/core/ZVDeviceSubsystem.h"

#include <stdexcept>

namespace dirudu {

ZVDeviceType ZVDeviceSubsystem::GetDeviceType() const {
    if (!IsAvailable()) throw std::runtime_error("Device is not available.");
    return ReadDeviceType();
}

}  // namespace dirudu
