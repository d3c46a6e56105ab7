/*
 * Shows the glasses' light intensity on a label while the component is enabled. OnEnable registers
 * the native callback, adds a listener and then sets the sensor state to 1; each value is logged
 * where it arrives and queued for the main thread.
 */
#include "devtools/sdk_samples/sensors/GlassesLightIntensityExample.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {

void GlassesLightIntensityExample::OnEnable() {
    const ZVDeviceSubsystem* device = ZVDevice::Subsystem().get();
    ZVDeviceSubsystemExtension::RegisGlassesIntensityCallback(device);
    // The label, not this component, goes with the queued write: the write may run after it.
    m_OnIntensity = [label = m_IntensityLable](int value) {
        engine::Debug::LogError("OnGlassesIntensityChanged:" + std::to_string(value));
        // The label is written only from the main-thread queue, whichever thread delivers the
        // value.
        MainThreadDispather::QueueOnMainThread([label, value] {
            if (label) label->SetText(std::to_string(value));
        });
    };
    ZVDeviceSubsystemExtension::AddLightIntensityEventListener(m_OnIntensity);
    ZVDeviceSubsystemExtension::SetLightIntensityState(device, 1);
}

void GlassesLightIntensityExample::OnDisable() {
    // The handler is kept in a member so that the one added is the one removed.
    ZVDeviceSubsystemExtension::RemoveLightIntensityEventListener(m_OnIntensity);
}

}  // namespace dirudu
