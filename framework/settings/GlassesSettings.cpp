#include "framework/settings/GlassesSettings.h"

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu {

std::atomic<int> GlassesSettings::m_BrightnessWillWrite{GlassesSettings::kNoBrightnessRequest};
std::shared_ptr<AndroidRunnableInstruction<int>> GlassesSettings::m_SetBrightnessInst;

GlassesSettings::GlassesSettings() = default;
GlassesSettings::~GlassesSettings() = default;

void GlassesSettings::Awake() {
    m_BrightnessWillWrite.store(kNoBrightnessRequest);
    m_SetBrightnessInst = std::make_shared<AndroidRunnableInstruction<int>>([] {
        if (auto device = ZVDevice::Subsystem()) device->SetBrightness(m_BrightnessWillWrite.load());
        return 0;
    });
}

void GlassesSettings::OnDestroy() {
    // Dropped first, so that later requests are only stored.
    m_SetBrightnessInst.reset();
    BaseSettingsOf<GlassesSettings>::OnDestroy();
}

int GlassesSettings::Brightness() {
    auto device = ZVDevice::Subsystem();
    return device ? device->GetBrightness() : 0;
}

void GlassesSettings::SetBrightness(int value) {
    if (m_BrightnessWillWrite.load() == value) return;
    m_BrightnessWillWrite.store(value);
    if (m_SetBrightnessInst) m_SetBrightnessInst->Start();
}

int GlassesSettings::ForeheadTemperature() {
    auto device = ZVDevice::Subsystem();
    return ZVDeviceSubsystemExtension::GetTemprature(
        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD);
}

int GlassesSettings::LeftLegTemperature() {
    auto device = ZVDevice::Subsystem();
    return ZVDeviceSubsystemExtension::GetTemprature(device.get(),
                                                     NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE);
}

}  // namespace dirudu
