#include "home/dialogs/monitors/GlassesTemperatureLogEventMonitor.h"

#include <cstdint>

#include "engine/time/Time.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/device/NativeGlassesTemperaturePosition.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu {

namespace {

constexpr const char* kForehead = "forehead_glasses_temperature";
constexpr const char* kTemple = "temple_glasses_temperature";
constexpr const char* kSinceStartup = "realtime_since_startup";

}  // namespace

GlassesTemperatureLogEventMonitor::GlassesTemperatures GlassesTemperatureLogEventMonitor::Read() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    GlassesTemperatures temperatures;
    temperatures.forehead = ZVDeviceSubsystemExtension::GetTemprature(
        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD);
    temperatures.temple = ZVDeviceSubsystemExtension::GetTemprature(
        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE);
    return temperatures;
}

void GlassesTemperatureLogEventMonitor::OnAdd() {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    const GlassesTemperatures temperatures = Read();
    Bundle bundle;
    bundle.SetValue(kForehead, static_cast<std::int32_t>(temperatures.forehead));
    bundle.SetValue(kTemple, static_cast<std::int32_t>(temperatures.temple));
    bundle.SetValue(kSinceStartup, static_cast<std::int32_t>(0));
    analytics->LogEvent(TEMPERATURE_RECORD, &bundle);
}

void GlassesTemperatureLogEventMonitor::Update(float deltaTime) {
    m_Time += deltaTime;
    if (m_Time < m_Period) return;
    m_Time = 0.0f;
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    const GlassesTemperatures temperatures = Read();
    Bundle bundle;
    bundle.SetValue(kForehead, static_cast<std::int32_t>(temperatures.forehead));
    bundle.SetValue(kTemple, static_cast<std::int32_t>(temperatures.temple));
    bundle.SetValue(kSinceStartup, engine::Time::realtimeSinceStartup());
    analytics->LogEvent(TEMPERATURE_RECORD, &bundle);
}

}  // namespace dirudu
