/*
 * Ties three toggles to the stored follow mode. A user's switch reaches OnToggle, which asks
 * StatusBarHome for the mode; a change of the stored mode reaches UpdateUI, which sets the toggles
 * silently, so the two paths do not feed each other. The hint text is shared by hovering and by
 * mode changes, and leaving the group clears it.
 */
#include "home/shell/statusbar/WorldFollowModeToggleV2.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/statusbar/StatusBarHome.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "ui/localization/Localization.h"
#include "ui/selection/RowToggleGroupUI.h"

namespace dirudu {

const char* WorldFollowModeToggleV2::HintKey(int mode) {
    switch (mode) {
        case TRACKING_6DOF: return "controller_6dof";
        case TRACKING_3DOF: return "controller_3dof";
        case TRACKING_0DOF: return "controller_0dof";
        default: return "";
    }
}

engine::Ref<engine::Toggle> WorldFollowModeToggleV2::ToggleOf(int mode) const {
    switch (mode) {
        case TRACKING_6DOF: return m_6dofToggle;
        case TRACKING_3DOF: return m_3dofToggle;
        case TRACKING_0DOF: return m_0dofToggle;
        default: return {};
    }
}

// A missing or unavailable device, or a query that throws, counts as no support, which keeps the
// 6DoF toggle hidden.
bool WorldFollowModeToggleV2::Supports6Dof() {
    const std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
    if (!device || !device->IsAvailable()) return false;
    try {
        return device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_TRACKING_6DOF);
    } catch (const std::exception&) {
        return false;
    }
}

// The toggles are set before the listeners are added. UpdateUI also shows the mode's hint, so
// OnHoverGroupHoverOut near the end hides it again and the row starts without one. Each call adds
// the handlers anew, so run it once per object.
void WorldFollowModeToggleV2::Init() {
    UpdateUI();
    engine::Ref<WorldFollowModeToggleV2> self(this);
    if (m_ToggleGroupUI) {
        m_ToggleGroupUI->OnHoverOut.Subscribe([self] {
            if (self) self->OnHoverGroupHoverOut();
        });
        m_ToggleGroupUI->OnHoverToggle.Subscribe([self](const engine::Ref<engine::Toggle>& toggle) {
            if (self) self->OnHoverToggle(toggle);
        });
    }
    // Each listener keeps its own copy of the mode, which tells OnToggle which toggle was
    // switched.
    for (const int mode : {TRACKING_6DOF, TRACKING_3DOF, TRACKING_0DOF})
        if (engine::Ref<engine::Toggle> toggle = ToggleOf(mode))
            toggle->onValueChanged().AddListener([self, mode](bool isOn) {
                if (self) self->OnToggle(mode, isOn);
            });
    OnHoverGroupHoverOut();
    if (m_6dofToggle) m_6dofToggle->sceneObject()->SetActive(Supports6Dof());
}

void WorldFollowModeToggleV2::OnEnable() {
    engine::Ref<SharedSettings> settings = SharedSettings::Instance();
    if (!settings) return;
    engine::Ref<WorldFollowModeToggleV2> self(this);
    m_SettingsToken = settings->PropertyChanged.Subscribe([self](BaseSettings&, const SettingChangedEventArgs& e) {
        if (self && e.PropertyName == SharedSettings::k_FollowMode) self->UpdateUI();
    });
}

void WorldFollowModeToggleV2::OnDisable() {
    // A token of 0 means nothing was subscribed, or it was already removed.
    if (m_SettingsToken == 0 || SharedSettings::applicationIsQuitting()) return;
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    m_SettingsToken = 0;
}

void WorldFollowModeToggleV2::UpdateUI() {
    const int mode = SharedSettings::FollowMode();
    // For a value outside 0..2, or a mode whose toggle is not set, the toggles and the hint stay
    // as they are.
    if (ShowMode(mode)) UpdateToggleModeText(mode);
}

bool WorldFollowModeToggleV2::ShowMode(int mode) {
    engine::Ref<engine::Toggle> toggle = ToggleOf(mode);
    if (!toggle) return false;
    // Without the event: showing the mode in force must not ask for it again.
    toggle->SetIsOnWithoutNotify(true);
    // The other toggles are switched off by hand and silently: for mode 1, 3DoF ends on and 6DoF
    // and 0DoF off.
    for (const int other : {TRACKING_6DOF, TRACKING_3DOF, TRACKING_0DOF})
        if (other != mode)
            if (engine::Ref<engine::Toggle> off = ToggleOf(other)) off->SetIsOnWithoutNotify(false);
    return true;
}

void WorldFollowModeToggleV2::UpdateToggleModeText(int mode) {
    if (!m_ToggleModeTxt) return;
    m_ToggleModeTxt->SetText(Localization::GetText(HintKey(mode)));
    m_ToggleModeTxt->sceneObject()->SetActive(true);
}

void WorldFollowModeToggleV2::OnHoverGroupHoverOut() {
    if (!m_ToggleModeTxt) return;
    m_ToggleModeTxt->SetText("");
    m_ToggleModeTxt->sceneObject()->SetActive(false);
}

void WorldFollowModeToggleV2::OnHoverToggle(const engine::Ref<engine::Toggle>& toggle) {
    // The null test matters: a toggle that is not set makes ToggleOf return null, which would
    // equal a null argument and show the wrong hint.
    for (const int mode : {TRACKING_6DOF, TRACKING_3DOF, TRACKING_0DOF})
        if (toggle && ToggleOf(mode) == toggle) UpdateToggleModeText(mode);
}

void WorldFollowModeToggleV2::OnToggle(int mode, bool isOn) {
    // Choosing another mode can also report the old toggle going off; only the one going on makes
    // a request.
    if (!isOn) return;
    // Nothing is redrawn on success; a change of the stored mode reaches UpdateUI through the
    // settings event.
    if (StatusBarHome::ChangeSlamMode(mode, true)) return;
    // Refused (tracking lost, say): the row shows the mode still in force, not the user's choice.
    ShowMode(SharedSettings::FollowMode());
}

}  // namespace dirudu
