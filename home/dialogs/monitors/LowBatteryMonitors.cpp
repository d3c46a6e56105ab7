/*
 * Watches the battery in two ways, one class per edition. The VD class leaves its 40 % note to an
 * indicator that polls the level and calls back, and tests the 30 % limit itself; the common class
 * compares each reading with the previous one. The VD class needs Init before Update, since the
 * indicator behind the note is made there.
 */
#include "home/dialogs/monitors/LowBatteryMonitors.h"

#include <algorithm>
#include <string>

#include "engine/app/SystemInfo.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/SystemSettings.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/Indicators.h"
#include "home/dialogs/monitors/MonitorSupport.h"

namespace dirudu {

namespace {

// An unknown level (no battery reading at all) is not a low one.
bool BatteryKnown() { return engine::SystemInfo::batteryLevel() >= 0.0f; }

}  // namespace

LowBatteryMonitorVD::LowBatteryMonitorVD() = default;
// Defined here, where Indicators.h is included: the header only forward-declares DescendIndicator,
// and unique_ptr needs the complete type to delete it.
LowBatteryMonitorVD::~LowBatteryMonitorVD() = default;

void LowBatteryMonitorVD::Init() {
    // The indicator works on the engine's level, a fraction (0.4 is 40 %), while the fatal test in
    // Update uses whole percent from SystemSettings.
    m_LowBatteryWarningIndicator = std::make_unique<DescendIndicator>(0.4f, 0.3f);
    m_LowBatteryWarningIndicator->onGetCurrentValue = [] { return engine::SystemInfo::batteryLevel(); };
    m_LowBatteryWarningIndicator->onIndicate = [this] { OnLowBatteryWarning(); };
}

void LowBatteryMonitorVD::Update() {
    if (m_LowBatteryWarningIndicator) m_LowBatteryWarningIndicator->OnUpdate();
    // At 30 % or less this calls on every update, not just on the fall; OnLowBatteryFatal drops
    // the call while its dialog is open.
    if (BatteryKnown() && SystemSettings::BatteryLevel() <= LOW_BATTERY_FATAL_THRESHOLD && !DebugSettings::disableLowBatteryQuit())
        OnLowBatteryFatal();
}

void LowBatteryMonitorVD::OnLowBatteryWarning() {
    ZVLogger::Info("[LowBatteryMonitor] OnLowBatteryWarning: low battery 40%");
    monitors::LogEvent("vezaruvuzer_low_battery_40_pop");
    MessageDialog::Builder()
        .SetMessage(monitors::Text("dialog_message_low_battery_title") + "\n" + monitors::Text("dialog_message_low_battery_message"))
        .Create();
}

void LowBatteryMonitorVD::OnLowBatteryFatal() {
    ZVLogger::Info("[LowBatteryMonitor] low battery 30%");
    if (monitors::IsDialogOpen(m_DialogID)) return;
    monitors::LogEvent("vezaruvuzer_low_battery_30_pop");
    engine::Ref<LowBatteryDialog> dialog = LowBatteryDialog::Builder()
                                               .SetMessage(monitors::Text("dialog_low_battery_fatal_messge"))
                                               .SetConfirm([] {
                                                   if (engine::Ref<EventCenter> bus = EventCenter::Instance())
                                                       bus->DispatchEvent(Constant::Event_Shutdown);
                                               })
                                               .Create();
    if (dialog) m_DialogID = dialog->id;
}

int LowBatteryMonitorCommon::GetBatteryLevel() const { return SystemSettings::BatteryLevel(); }

void LowBatteryMonitorCommon::Update() {
    // An unknown reading leaves m_LastValue alone, so the next known level is compared with the
    // last known one.
    if (!BatteryKnown()) return;
    const float level = static_cast<float>(GetBatteryLevel());
    const float threshold = static_cast<float>(LOW_BATTERY_WARNING_THRESHOLD);
    // Warns on the crossing only: 21 then 20 warns, 20 then 19 does not, and a rise to 21 arms it
    // again. As m_LastValue starts at 100, a first reading of 15 warns at once.
    if (level <= threshold && m_LastValue > threshold && !monitors::IsDialogOpen(m_DialogId)) OnLowBatteryWarning();
    m_LastValue = level;
}

void LowBatteryMonitorCommon::OnLowBatteryWarning() {
    ZVLogger::Info("[LowBatteryMonitor] OnLowBatteryWarning: battery is lower than {0}", FormatArg(LOW_BATTERY_WARNING_THRESHOLD));
    monitors::LogEvent("vezaruvuzer_low_battery_warning");
    std::string message = monitors::Text("dialog_low_battery_warning_message");
    // Line breaks are cut out with nothing put in their place, so the text needs its own spaces
    // around them.
    message.erase(std::remove(message.begin(), message.end(), '\n'), message.end());
    engine::Ref<LowBatteryDialog_Common> dialog = LowBatteryDialog_Common::Builder()
                                                      .SetIcon("Views/Dialogs/Icons/BatteryRed")
                                                      .SetTitle(monitors::Text("dialog_low_battery_warning_title"))
                                                      .SetMessage(message)
                                                      .Create();
    if (dialog) m_DialogId = dialog->id;
}

}  // namespace dirudu
