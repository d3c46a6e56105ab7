/*
 * Writes the day and weekday texts from the status bar's clock and the current language. Start
 * does the first writing; between OnEnable and OnDisable a settings subscription repeats it when
 * the language property changes.
 */
#include "home/frame/system/FrameViewSysWeekDay.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/statusbar/StatusBarLocale.h"

namespace dirudu {

void FrameViewSysWeekDay::Start() {
    FrameViewSystem::Start();
    UpdateWeekDay();
}

void FrameViewSysWeekDay::UpdateWeekDay() {
    const StatusBarLocale culture(SharedSettings::Language());
    const std::tm now = HomeStatusBarV2::Clock()();
    if (dayTxt) dayTxt->SetText(std::to_string(now.tm_mday));
    if (weekTxt) weekTxt->SetText(culture.DayName(now));
}

void FrameViewSysWeekDay::OnEnable() {
    FrameViewSystem::OnEnable();
    engine::Ref<SharedSettings> settings = SharedSettings::Instance();
    if (!settings) return;
    engine::Ref<FrameViewSysWeekDay> self(this);
    // The handler can be called long after this point, so it tests the captured reference before
    // using it.
    m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
        if (self && e.PropertyName == SharedSettings::k_Language) self->UpdateWeekDay();
    });
}

void FrameViewSysWeekDay::OnDisable() {
    FrameViewSystem::OnDisable();
    // Token 0 means no subscription is held. While the application quits, the settings instance is
    // not asked for again.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

}  // namespace dirudu
