/*
 * Builds one set of device monitors at start, chosen by the carrier, and polls it from a single
 * repeating call. The VD indicators answer through callbacks into this class, which opens and
 * closes their dialogs; the monitors of the other editions are only created and ticked here. The
 * dialog ids kept between calls stop a lasting condition from stacking dialogs and let the heat
 * notice be closed later.
 */
#include "home/dialogs/monitors/MonitorMediator.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/settings/CarrierName.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SystemSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/GlassesTemperatureIndicator.h"
#include "home/dialogs/monitors/GlassesTemperatureMonitorVAXO.h"
#include "home/dialogs/monitors/Indicators.h"
#include "home/dialogs/monitors/KeyboardMonitor.h"
#include "home/dialogs/monitors/LowBatteryMonitors.h"
#include "home/dialogs/monitors/MonitorSupport.h"

namespace dirudu {

namespace {

// Read afresh at start and on every tick, not stored.
bool IsVD() { return SharedSettings::Carrier() == CarrierName::VD; }

}  // namespace

MonitorMediator::MonitorMediator() = default;
// Needs the complete monitor types, which the header only forward-declares, so it cannot move
// there.
MonitorMediator::~MonitorMediator() = default;

void MonitorMediator::Start() {
    if (IsVD()) {
        m_PhoneBatteryTemperatureIndicator = std::make_unique<AscendIndicator>(45.0f, 100.0f);
        m_PhoneBatteryTemperatureIndicator->onGetCurrentValue = [] { return SystemSettings::BatteryTemperature(); };
        // The callbacks hold a bare this; the indicators that store them are owned by this object
        // and go with it.
        m_PhoneBatteryTemperatureIndicator->onIndicate = [this] { OnPhoneBatteryTemperatureWarning(); };
        m_GlassesTemperatureWarmIndicator = std::make_unique<GlassesTemperatureIndicator>();
        m_GlassesTemperatureWarmIndicator->onGlassesHotBegin = [this] { OnGlassesHotBegin(); };
        m_GlassesTemperatureWarmIndicator->onGlassesHotEnd = [this] { OnGlassesHotEnd(); };
        m_LowBatteryMonitorVD = std::make_unique<LowBatteryMonitorVD>();
        m_LowBatteryMonitorVD->Init();
    } else {
        m_GlassesTemperatureMonitorVAXO = std::make_unique<GlassesTemperatureMonitorVAXO>();
        m_GlassesTemperatureMonitorVAXO->Init();
        m_LowBatteryMonitorCommon = std::make_unique<LowBatteryMonitorCommon>();
        m_LowBatteryMonitorCommon->Init();
        m_KeyboardMonitor = std::make_unique<KeyboardMonitor>();
        m_KeyboardMonitor->Init();
    }
    // The first tick comes after everything above is built and initialised.
    InvokeRepeating("OnUpdate", [this] { OnUpdate(); }, FIRST_UPDATE_DELAY, UPDATE_INTERVAL);
}

void MonitorMediator::OnDestroy() {
    // The keyboard's handlers sit on static events, which outlive this component.
    m_KeyboardMonitor.reset();
}

void MonitorMediator::OnUpdate() {
    // The null checks cover a tick before Start has built the set, or a carrier that no longer
    // matches the set that was built.
    if (IsVD()) {
        if (m_PhoneBatteryTemperatureIndicator) m_PhoneBatteryTemperatureIndicator->OnUpdate();
        if (m_GlassesTemperatureWarmIndicator) m_GlassesTemperatureWarmIndicator->OnUpdate();
        if (m_LowBatteryMonitorVD) m_LowBatteryMonitorVD->Update();
    } else {
        // The keyboard monitor has no tick: it works from its event handlers.
        if (m_GlassesTemperatureMonitorVAXO) m_GlassesTemperatureMonitorVAXO->Update();
        if (m_LowBatteryMonitorCommon) m_LowBatteryMonitorCommon->Update();
    }
}

void MonitorMediator::OnPhoneBatteryTemperatureWarning() {
    ZVLogger::Info("[LowBatteryMonitor] OnPhoneBatteryTemperatureWarning");
    // An id left over from a closed dialog does no harm, because the container is asked whether it
    // is still there.
    if (monitors::IsDialogOpen(m_PhoneBatteryHotDialogID)) return;
    monitors::LogEvent("vezaruvuzer_phone_temperature_pop");
    engine::Ref<MessageDialog> dialog =
        MessageDialog::Builder()
            .SetMessage(monitors::Text("dialog_message_phone_hot_title") + "\n" + monitors::Text("dialog_message_phone_hot_message"))
            .Create();
    if (dialog) m_PhoneBatteryHotDialogID = dialog->id;
}

void MonitorMediator::OnGlassesHotBegin() {
    if (monitors::IsDialogOpen(m_GlassesHotDialogID)) return;
    monitors::LogEvent("vezaruvuzer_high_temperature_pop");
    engine::Ref<MessageDialog> dialog =
        MessageDialog::Builder().SetMessage(monitors::Text("dialog_temper_too_high")).SetAliveTimeout(0.0f).Create();
    // Kept for OnGlassesHotEnd, which has no other way to find the dialog. If none was created,
    // the previous id stays.
    if (dialog) m_GlassesHotDialogID = dialog->id;
}

void MonitorMediator::OnGlassesHotEnd() {
    if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_GlassesHotDialogID);
}

}  // namespace dirudu
