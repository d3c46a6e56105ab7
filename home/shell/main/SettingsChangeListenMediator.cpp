/*
 * Carries settings changes into the running home. OnEnable subscribes to the shared settings and
 * keeps the token in m_Token, OnPropertyChanged picks the matching action by property name, and
 * OnDisable uses the token to unsubscribe. Names other than the three handled ones pass without
 * effect.
 */
#include "home/shell/main/SettingsChangeListenMediator.h"

#include "engine/app/Debug.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/main/HomeCenter.h"
#include "ui/localization/Localization.h"
#include "ui/themes/ThemeManager.h"

namespace dirudu {

void SettingsChangeListenMediator::OnEnable() {
    engine::Ref<SharedSettings> settings = SharedSettings::Instance();
    if (!settings) return;
    const engine::Ref<SettingsChangeListenMediator> self(this);
    m_Token = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& change) {
        if (self) self.Get()->OnPropertyChanged(change);
    });
}

void SettingsChangeListenMediator::OnDisable() {
    // Only while the settings object still exists.
    if (m_Token == 0 || SharedSettings::applicationIsQuitting()) return;
    // The token is cleared below even when no settings object is found, so a second OnDisable
    // returns early.
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_Token);
    m_Token = 0;
}

void SettingsChangeListenMediator::OnPropertyChanged(const SettingChangedEventArgs& change) {
    if (change.PropertyName.empty()) return;
    if (change.PropertyName == SharedSettings::k_Theme) {
        engine::Debug::Log("[SettingsChangeListenMediator] Instance_PropertyChanged: theme = " + SharedSettings::Theme());
        ThemeManager::Instance().SetTheme(SharedSettings::Theme());
    } else if (change.PropertyName == SharedSettings::k_FollowMode) {
        // Only an int equal to the mark stops the change. A param that is empty or of another type
        // makes any_cast return null, and the mode is applied.
        if (const int* mark = std::any_cast<int>(&change.param); mark && *mark == HomeCenter::REQ_CODE_CHANGE_SLAM_MODE)
            return;
        // The mode is read from the settings, since param carries the mark and not the mode.
        const int mode = SharedSettings::FollowMode();
        engine::Debug::Log("[SettingsChangeListenMediator] Instance_PropertyChanged: followMode = " + std::to_string(mode));
        if (engine::Ref<HomeCenter> home = HomeCenter::Instance()) home->ChangeSlamMode(static_cast<HomeSlamMode>(mode), false);
    } else if (change.PropertyName == SharedSettings::k_Language) {
        engine::Debug::Log("[SettingsChangeListenMediator] Instance_PropertyChanged: language = " + SharedSettings::Language());
        Localization::SetLanguage(SharedSettings::Language());
    }
}

}  // namespace dirudu
