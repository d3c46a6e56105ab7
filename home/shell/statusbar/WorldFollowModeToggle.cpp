/*
 * Switches between two follow modes and draws the matching icon and label. A click goes through
 * TurnOn or TurnOff to StatusBarHome::ChangeSlamMode, while changes made elsewhere arrive through
 * the settings' PropertyChanged event; both paths end in UpdateUI.
 */
#include "home/shell/statusbar/WorldFollowModeToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "home/shell/statusbar/WorldFollowModeToggleV2.h"

namespace dirudu {

void WorldFollowModeToggle::Start() {
    // Whatever the scene set: on is 0DoF, off is 3DoF.
    m_ToggleOnMode = WorldFollowModeToggleV2::TRACKING_0DOF;
    m_ToggleOffMode = WorldFollowModeToggleV2::TRACKING_3DOF;
}

void WorldFollowModeToggle::OnEnable() {
    engine::Ref<SharedSettings> settings = SharedSettings::Instance();
    if (!settings) return;
    engine::Ref<WorldFollowModeToggle> self(this);
    m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
        if (!self || e.PropertyName != SharedSettings::k_FollowMode) return;
        // Any stored mode other than the on mode shows as off, so 6DoF looks the same as 3DoF
        // here.
        self->IsOn = SharedSettings::FollowMode() == self->m_ToggleOnMode;
        self->UpdateUI();
    });
}

void WorldFollowModeToggle::OnDisable() {
    // A token of 0 means that there is no subscription to remove, as when OnEnable found no
    // settings.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

void WorldFollowModeToggle::OnClick() {
    if (IsOn)
        TurnOff();
    else
        TurnOn();
}

void WorldFollowModeToggle::TurnOn() {
    // IsOn moves only after the request is accepted; a refusal redraws the old state.
    if (StatusBarHome::ChangeSlamMode(m_ToggleOnMode, true)) IsOn = true;
    UpdateUI();
}

void WorldFollowModeToggle::TurnOff() {
    if (StatusBarHome::ChangeSlamMode(m_ToggleOffMode, true)) IsOn = false;
    UpdateUI();
}

void WorldFollowModeToggle::UpdateUI() {
    if (m_TargetIcon) m_TargetIcon->SetSprite(IsOn ? m_ToggleOnSpr : m_ToggleOffSpr);
    if (m_ToggleOnTxt) m_ToggleOnTxt->sceneObject()->SetActive(IsOn);
    if (m_ToggleOffTxt) m_ToggleOffTxt->sceneObject()->SetActive(!IsOn);
}

}  // namespace dirudu
