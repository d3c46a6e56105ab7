#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/core/device/NativeDevice.h"

namespace dirudu {

// Fits the camera of its object to the left display, the right display or the RGB camera of the
// glasses: that device's projection, and its pose from the head as the object's local pose. It
// waits, frame by frame, until the glasses report their projections.
class ZVCameraInitializer : public engine::Behaviour {
public:
    bool IsInitialized() const { return m_IsInitialized; }
    NativeDevice DeviceType() const { return m_DeviceType; }
    void SwitchToEyeParam(NativeDevice eye);

protected:
    void Start() override;

private:
    engine::Routine Initialize();

    NativeDevice m_DeviceType = NativeDevice::RGB_CAMERA;
    engine::Ref<engine::Camera> m_TargetCamera;
    bool m_IsInitialized = false;
};

}  // namespace dirudu
