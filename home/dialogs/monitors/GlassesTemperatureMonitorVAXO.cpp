/*
 * Watches the glasses' temperature once per update and leads from a passing note to a countdown
 * and a shutdown event. Update reads the level, lets DetectLevel2 and DetectLevel3 act on it, then
 * closes a note whose time is up. Both countdowns go through CountDown and share one dialog,
 * m_Dialog, and one m_QuitDispatched flag. The quitting flags are never cleared here, so cooling
 * down does not stop a countdown.
 */
#include "home/dialogs/monitors/GlassesTemperatureMonitorVAXO.h"

#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/monitors/MonitorSupport.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/device/ZVDeviceSubsystemExtension.h"

namespace dirudu {

namespace {

std::string Counted(std::string text, std::int32_t seconds) {
    const std::string placeholder = "{0}";
    // The search resumes where the number was put in. Digits cannot contain the placeholder, so
    // the loop ends once each one is replaced.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), std::to_string(seconds));
    return text;
}

}  // namespace

GlassesTemperatureMonitorVAXO::GlassesTemperatureLevel GlassesTemperatureMonitorVAXO::GetLevel() const {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    const int temple = ZVDeviceSubsystemExtension::GetTemprature(
        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_TEMPLE);
    const int forehead = ZVDeviceSubsystemExtension::GetTemprature(
        device.get(), NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD);
    // The highest level is tested first, and one sensor is enough. Temple 60 with forehead 40
    // gives LEVEL_2, while temple 59 with forehead 49 sits on both limits and gives LEVEL_1.
    if (temple > 64 || forehead > 54) return GlassesTemperatureLevel::LEVEL_3;
    if (temple > 59 || forehead > 49) return GlassesTemperatureLevel::LEVEL_2;
    if (temple > 51 || forehead > 46) return GlassesTemperatureLevel::LEVEL_1;
    return GlassesTemperatureLevel::LEVEL_0;
}

// m_Dialog may still refer to a dialog that has since been closed, so its id is looked up as well.
bool GlassesTemperatureMonitorVAXO::DialogOpen() const { return m_Dialog && monitors::IsDialogOpen(m_Dialog->id); }

void GlassesTemperatureMonitorVAXO::Update() {
    const GlassesTemperatureLevel level = GetLevel();
    // Each countdown shuts out the other level's detection, so only one of them runs and remaining
    // seconds from two counters never mix in the dialog.
    if (!m_Level_3_Quiting) DetectLevel2(level);
    if (!m_Level_2_Quiting) {
        DetectLevel3(level);
        // The level 3 flag is tested again because DetectLevel3 may have just set it, and the
        // note's timer must not close the countdown dialog. The decrement comes last, so time runs
        // only while a note is open. A note shown in this update goes from 4 to 3 at once and is
        // closed three updates later.
        if (!m_Level_2_Quiting && !m_Level_3_Quiting && DialogOpen() && --m_DialogRemainTime <= 0) {
            if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_Dialog->id);
            m_Dialog = nullptr;
        }
    }
    // Written last, because DetectLevel2 needs the previous update's level to recognise an entry.
    m_LastLevel = level;
}

void GlassesTemperatureMonitorVAXO::DetectLevel2(GlassesTemperatureLevel level) {
    if (m_Level_2_Quiting) {
        CountDown(m_Level_2_QuitRemainTime);
        return;
    }
    if (level != GlassesTemperatureLevel::LEVEL_2) {
        // Only an unbroken stay counts: 479 updates at level 2 followed by one at level 1 start
        // again from 0.
        m_Level_2_Duration = 0;
        return;
    }
    auto showLevel2 = [this] {
        m_DialogRemainTime = DIALOG_REMAIN_TIME;
        ShowDialog(LEVEL_2_ICON, monitors::Text("dialog_glasses_temper_level2_title"), monitors::Text("dialog_temper_level2"),
                   DialogPriority::PRIORITY_0, "");
    };
    if (m_LastLevel < GlassesTemperatureLevel::LEVEL_2) {
        // The entry update shows the note and leaves the count at 0. Staying on, the count reaches
        // 300 for the second note and 480 for the countdown, whose first step is taken in that
        // same update.
        m_Level_2_Duration = 0;
        showLevel2();
        return;
    }
    if (m_LastLevel != GlassesTemperatureLevel::LEVEL_2) {
        m_Level_2_Duration = 0;
        return;
    }
    ++m_Level_2_Duration;
    if (m_Level_2_Duration % LEVEL_2_PERIOD == 0) showLevel2();
    if (m_Level_2_Duration >= LEVEL_2_QUIT_DURATION) {
        m_Level_2_Quiting = true;
        CountDown(m_Level_2_QuitRemainTime);
    }
}

void GlassesTemperatureMonitorVAXO::DetectLevel3(GlassesTemperatureLevel level) {
    // The flag latches, so the countdown goes on at later updates whatever the level is then.
    if (level >= GlassesTemperatureLevel::LEVEL_3) m_Level_3_Quiting = true;
    if (m_Level_3_Quiting) CountDown(m_Level_3_QuitRemainTime);
}

void GlassesTemperatureMonitorVAXO::CountDown(std::int32_t& remaining) {
    // From 5, five updates show 5, 4, 3, 2 and 1, and the sixth sends the shutdown. Further calls
    // return without sending it again.
    if (remaining < 1) {
        if (!m_QuitDispatched) {
            m_QuitDispatched = true;
            QuitApp();
        }
        return;
    }
    ShowDialog(COUNTDOWN_ICON, monitors::Text("dialog_glasses_temper_level3_title"), Counted(monitors::Text("dialog_temper_level3"), remaining),
               DialogPriority::PRIORITY_7, COUNTDOWN_LABEL);
    --remaining;
}

void GlassesTemperatureMonitorVAXO::ShowDialog(const std::string& icon, const std::string& title, const std::string& message,
                                               DialogPriority priority, const std::string& label) {
    if (DialogOpen()) {
        // The open dialog takes the new message only when it is of the same kind: the countdown
        // belongs in the red warning, not in a yellow note still on show.
        if (m_Dialog->Label() == label && m_Dialog->m_IconPath == icon) {
            m_Dialog->SetMessage(message);
            return;
        }
        // Closed before m_Dialog is overwritten, since its id is what the container needs to find
        // it.
        if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_Dialog->id);
    }
    m_Dialog = AlertDialog_Common::Builder()
                   .SetIcon(icon)
                   .SetTitle(title)
                   .SetMessage(message)
                   .SetAliveTimeout(0.0f)
                   .SetPriority(priority)
                   .SetLabel(label)
                   .Create();
}

void GlassesTemperatureMonitorVAXO::QuitApp() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Shutdown);
}

}  // namespace dirudu
