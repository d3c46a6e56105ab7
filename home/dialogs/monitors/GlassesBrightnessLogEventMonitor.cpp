/*
 * Sends the glasses' brightness to analytics once when the monitor is added and again each time
 * the event bus reports a different level. OnAdd takes the starting level from the device and
 * registers the handler, which stores a changed level in m_Value before Record sends it. m_Added
 * pairs every registration with one removal.
 */
#include "home/dialogs/monitors/GlassesBrightnessLogEventMonitor.h"

#include <cstdint>

#include "engine/time/Time.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/settings/Constant.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"

namespace dirudu {

GlassesBrightnessLogEventMonitor::~GlassesBrightnessLogEventMonitor() {
    // The listener is registered with this object's address, so it has to come off before the
    // object goes.
    if (m_Added) OnRemove();
}

void GlassesBrightnessLogEventMonitor::OnAdd() {
    if (m_Added) return;
    m_Added = true;
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    // Without a device the first record carries level 0.
    m_Value = device ? device->GetBrightness() : 0;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted,
                              EventCenter::Handler(this, &GlassesBrightnessLogEventMonitor::OnBrightnessAdjusted));
    Record();
}

void GlassesBrightnessLogEventMonitor::OnRemove() {
    if (!m_Added) return;
    m_Added = false;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_HomeModule_StatusBar_OnBrightnessAdjusted,
                                 EventCenter::Handler(this, &GlassesBrightnessLogEventMonitor::OnBrightnessAdjusted));
}

void GlassesBrightnessLogEventMonitor::OnBrightnessAdjusted(const std::any&, const EventCenter::Args& args) {
    const int* level = std::any_cast<int>(&args.param);
    // The pointer form of any_cast gives null for a payload that is not exactly an int, and such
    // events are dropped. With 3 stored, the events 3, 5, 5 give one record, for 5.
    if (!level || *level == m_Value) return;
    m_Value = *level;
    Record();
}

void GlassesBrightnessLogEventMonitor::Record() {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle;
    bundle.SetValue("brightness_level", static_cast<std::int32_t>(m_Value));
    bundle.SetValue("realtime_since_startup", engine::Time::realtimeSinceStartup());
    analytics->LogEvent(BRIGHTNESS_RECORD, &bundle);
}

}  // namespace dirudu
