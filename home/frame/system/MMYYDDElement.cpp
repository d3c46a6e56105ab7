/*
 * Formats the current date in the chosen language and writes it to the date text. UpdateDate takes
 * the language afresh from the settings at each call, and the subscription held from OnEnable to
 * OnDisable calls it when the language property changes.
 */
#include "home/frame/system/MMYYDDElement.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"

namespace dirudu {

void MMYYDDElement::UpdateDate() {
    m_CultureInfo = StatusBarLocale(SharedSettings::Language());
    // German days and months as the status bar writes them, else the language's date pattern.
    if (m_DateText) m_DateText->SetText(HomeStatusBarV2::FormatDate(HomeStatusBarV2::Clock()(), m_CultureInfo));
}

void MMYYDDElement::OnEnable() {
    engine::Ref<SharedSettings> settings = SharedSettings::Instance();
    if (!settings) return;
    engine::Ref<MMYYDDElement> self(this);
    m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
        // PropertyChanged reports other settings too, so anything but the language is dropped
        // before the log line.
        if (!self || e.PropertyName != SharedSettings::k_Language) return;
        ZVLogger::Info("[MMYYDDElement] Instance_PropertyChanged: language = " + SharedSettings::Language());
        self->UpdateDate();
    });
}

void MMYYDDElement::OnDisable() {
    // A zero token means there is nothing to unsubscribe, which also makes a repeated call
    // harmless.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

}  // namespace dirudu
