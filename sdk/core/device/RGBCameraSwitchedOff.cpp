/*
 * Combines the glasses' model with the state of their RGB camera into one answer.
 */
#include "sdk/core/device/RGBCameraSwitchedOff.h"

#include <exception>
#include <memory>

#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu {

bool RGBCameraSwitchedOff() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    // IsRGBCameraEnable makes no availability check of its own, so this line has to.
    if (!device || !device->IsAvailable()) return false;
    try {
        // For another model the && stops here and the sensor is not queried.
        return device->GetDeviceType() == ZVDeviceType::ZelvoKestrel &&
               !ZVDeviceSubsystemExtension::IsRGBCameraEnable(device.get());
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace dirudu
