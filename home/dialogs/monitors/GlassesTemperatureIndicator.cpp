/*
 * Turns the sampled glasses temperature level into edge events by comparing it with the level of
 * the previous update. OnUpdate handles the warm note first, then the hot begin and end callbacks.
 * The counts are in updates, not seconds, so the pace of the calls sets the repeat time.
 */
#include "home/dialogs/monitors/GlassesTemperatureIndicator.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/MonitorSupport.h"
#include "sdk/core/ZVDevice.h"
#include "ui/tips/ZVDeviceSubsystemExtension.h"

namespace dirudu {

GlassesTemperatureLevel GlassesTemperatureIndicator::GetGlassesTemperatureLevel() const {
    return home::ZVDeviceSubsystemExtension::GetTemperatureLevelExp(ZVDevice::Subsystem().get());
}

void GlassesTemperatureIndicator::OnUpdate() {
    using Level = GlassesTemperatureLevel;
    const Level level = GetGlassesTemperatureLevel();
    if (level == Level::TEMPERATURE_LEVEL_WARM && m_LastValue != Level::TEMPERATURE_LEVEL_WARM) {
        // Entry counts from 0, so the first repeat comes 300 warm updates later. A drop to normal
        // or a rise to hot clears the count, and the next warm update is an entry again.
        m_WarmDuration = 0;
        OnGlassesWarm();
    } else if (level == Level::TEMPERATURE_LEVEL_WARM) {
        ++m_WarmDuration;
        if (m_WarmDuration % PERIOD == 0 && !AppSettings::UseCommonDesign()) OnGlassesWarm();
    } else {
        m_WarmDuration = 0;
    }
    const Level last = m_LastValue;
    // Stored before the callbacks run, with the old level kept in last for the edge tests.
    m_LastValue = level;
    if (level == Level::TEMPERATURE_LEVEL_HOT && last != Level::TEMPERATURE_LEVEL_HOT) {
        if (onGlassesHotBegin) onGlassesHotBegin();
    } else if (level != Level::TEMPERATURE_LEVEL_HOT && last == Level::TEMPERATURE_LEVEL_HOT) {
        if (onGlassesHotEnd) onGlassesHotEnd();
    }
}

void GlassesTemperatureIndicator::OnGlassesWarm() {
    ZVLogger::Info("[GlassesTemperatureIndicator] OnGlassesWarm: glasses warm at " +
                   std::to_string(engine::Time::realtimeSinceStartup()));
    // While the earlier note is still open, neither a second dialog nor another analytics event is
    // produced.
    if (monitors::IsDialogOpen(m_GlassesWarmDialogID)) return;
    monitors::LogEvent("vezaruvuzer_warm_temperature_pop");
    if (engine::Ref<MessageDialog> dialog = MessageDialog::Builder().SetMessage(monitors::Text("dialog_temper_getting_higher")).Create())
        m_GlassesWarmDialogID = dialog->id;
}

}  // namespace dirudu
