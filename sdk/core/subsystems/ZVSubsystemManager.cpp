#include "sdk/core/subsystems/ZVSubsystemManager.h"

#include "sdk/core/device/ZVDeviceSubsystemDescriptor.h"
#include "sdk/core/display/ZVDisplaySubsystem.h"
#include "sdk/core/trackables/ZVPlaneSubsystem.h"
#include "sdk/core/trackables/ZVTrackableImageSubsystem.h"
#include "sdk/core/trackables/ZVTrackableSubsystem.h"
#include "sdk/core/tracking/ZVTrackingSubsystem.h"

namespace dirudu {

const std::vector<ISubsystemDescriptor*>& ZVSubsystemManager::supportedDescriptors() {
    // The kinds are listed here in registry order as their subsystems are built; the descriptors
    // live for the process.
    static ZVTrackingSubsystemDescriptor s_Tracking;
    static ZVTrackableSubsystemDescriptor s_Trackable;
    static ZVTrackableImageSubsystemDescriptor s_TrackableImage;
    static ZVPlaneSubsystemDescriptor s_Plane;
    static ZVDeviceSubsystemDescriptor s_Device;
    static ZVDisplaySubsystemDescriptor s_Display;
    static const std::vector<ISubsystemDescriptor*> descriptors = [] {
        std::vector<ISubsystemDescriptor*> list;
        list.push_back(&s_Tracking);
        list.push_back(&s_Trackable);
        list.push_back(&s_TrackableImage);
        list.push_back(&s_Plane);
        list.push_back(&s_Device);
        list.push_back(&s_Display);
        return list;
    }();
    return descriptors;
}

}  // namespace dirudu
