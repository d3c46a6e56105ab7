/*
 * Logs the forehead and temple temperatures of the glasses, first from OnAdd and then from Update
 * each time the accumulated frame time reaches m_Period. Both paths take a fresh Read and pass it
 * to the Record helper, which builds the bundle.
 */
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

// The record goes out with the time since start-up as the caller has it (0 when added).
template <class Since>
void Record(DataAnalysisSystem& analytics, const GlassesTemperatureLogEventMonitor::GlassesTemperatures& temperatures,
            Since sinceStartup) {
    // The time's type follows the caller through the template: a 32-bit integer 0 from OnAdd, the
    // engine clock's own type from Update.
    Bundle bundle;
    bundle.SetValue(kForehead, static_cast<std::int32_t>(temperatures.forehead));
    bundle.SetValue(kTemple, static_cast<std::int32_t>(temperatures.temple));
    bundle.SetValue(kSinceStartup, sinceStartup);
    analytics.LogEvent(GlassesTemperatureLogEventMonitor::TEMPERATURE_RECORD, &bundle);
}

}  // namespace

GlassesTemperatureLogEventMonitor::GlassesTemperatures GlassesTemperatureLogEventMonitor::Read() {
    // The shared pointer is held across both reads, so the two values come from the same device
    // object. The getter is given a null pointer when there is no device.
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
    if (analytics) Record(*analytics, Read(), static_cast<std::int32_t>(0));
}

void GlassesTemperatureLogEventMonitor::Update(float deltaTime) {
    m_Time += deltaTime;
    if (m_Time < m_Period) return;
    // Restarting from zero drops the overshoot: a frame that brings the sum to 180.02 does not
    // shorten the next wait. The restart comes before the analytics check, so a record that finds
    // no analytics system is skipped until the next period and not retried each frame.
    m_Time = 0.0f;
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics) Record(*analytics, Read(), engine::Time::realtimeSinceStartup());
}

}  // namespace dirudu
