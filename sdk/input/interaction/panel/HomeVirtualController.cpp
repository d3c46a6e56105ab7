/*
 * Connects the home panel's controls to the services behind them. Start wires the buttons, loads
 * the settings and then subscribes to theme and shared-setting changes; OnDestroy gives back those
 * two subscriptions by their tokens. A mode choice takes a detour: OnSlamModeChosen passes it on
 * and refuses the list's own change, and the list moves once SharedSettings reports a new
 * FollowMode. Brightness values count only after InitConfig has set m_ConfigInited. Callbacks that
 * reach the panel hold a Ref and test it first, since they can fire after it is gone.
 */
#include "sdk/input/interaction/panel/HomeVirtualController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/PhoneMenuHome.h"
#include "sdk/input/interaction/hud/HomeQuestionMenu.h"
#include "sdk/input/interaction/hud/SlamModeOptionList.h"

namespace dirudu {

namespace {

std::string FrameCount() { return std::to_string(engine::Time::frameCount()); }

}  // namespace

void HomeVirtualController::Start() {
    ZVLogger::Info("[HomeVirtualController] Start, frameCount = " + FrameCount());
    WireButtons();
    InitConfig();
    OnThemeChanged();
    m_ThemeToken = InteractionHome::Get()->SubscribeThemeChanged([self = engine::Ref<HomeVirtualController>(this)] {
        if (self) self->OnThemeChanged();
    });
    // The instance is kept in a member so that OnDestroy unsubscribes from the same object that
    // issued the token, without asking for Instance() again.
    m_SharedSettings = SharedSettings::Instance();
    if (m_SharedSettings) {
        m_SettingsToken = m_SharedSettings->PropertyChanged.Subscribe(
            [self = engine::Ref<HomeVirtualController>(this)](BaseSettings&, const SettingChangedEventArgs& e) {
                // The event reports changes of other properties too, so the name is checked; the
                // value is then read from SharedSettings, not from the event.
                if (self && e.PropertyName == SharedSettings::k_FollowMode && self->m_SlamModeOptionList)
                    self->m_SlamModeOptionList->Select(SharedSettings::FollowMode());
            });
    }
    if (m_DebugItem) m_DebugItem->OnClick.Subscribe([self = engine::Ref<HomeVirtualController>(this)] {
        if (self) self->OnDebugItemClick();
    });
}

// A token of 0 means that no subscription was made, as when the component is destroyed before
// Start ran, and is skipped.
void HomeVirtualController::OnDestroy() {
    if (m_SharedSettings && m_SettingsToken) m_SharedSettings->PropertyChanged.Unsubscribe(m_SettingsToken);
    if (m_ThemeToken) InteractionHome::Get()->UnsubscribeThemeChanged(m_ThemeToken);
}

void HomeVirtualController::WireButtons() {
    const engine::Ref<HomeVirtualController> self(this);
    // Takes the handler as a member pointer, so the four buttons share one null check on the
    // button and one on the panel.
    const auto wire = [&self](const engine::Ref<engine::Button>& button, void (HomeVirtualController::*step)()) {
        if (button) button->onClick().AddListener([self, step] {
            if (self) (self.Get()->*step)();
        });
    };
    wire(m_SnapshotBtn, &HomeVirtualController::OnSnapshotClick);
    wire(m_TipBtn, &HomeVirtualController::OnTipClick);
    wire(m_ZoomBtn, &HomeVirtualController::OnZoomClick);
    wire(m_CollectBtn, &HomeVirtualController::OnCollectClick);
    // The tip panel carries a button of its own, so a tap on it closes it; OnTipClick toggles the
    // same active flag, and the two need no shared state.
    if (m_TipPanel)
        if (const engine::Ref<engine::Button> own = m_TipPanel->GetComponent<engine::Button>())
            own->onClick().AddListener([panel = m_TipPanel] {
                if (panel) panel->SetActive(false);
            });
    // In the common design the logo moves to its marker and the extra objects are hidden. The logo
    // keeps its click handler, so the developer entry works from the new place.
    if (AppSettings::UseCommonDesign()) {
        if (m_DebugItem && m_LogoPosCommon) m_DebugItem->transform()->SetPosition(m_LogoPosCommon->position());
        for (const engine::Ref<engine::SceneObject>& extra : m_ExtraUIObjs)
            if (extra) extra->SetActive(false);
    }
}

void HomeVirtualController::InitConfig() {
    try {
        if (const engine::Ref<SettingsManager> settings = SettingsManager::Instance()) settings->Init();
    } catch (const std::exception& error) {
        // A failed settings load is logged and not passed on, so the mode list is still set up and
        // m_ConfigInited still becomes true.
        ZVLogger::Error(std::string("[HomeVirtualController] Virtual Controller Config: ") + error.what());
    }
    ZVLogger::Info("[HomeVirtualController] Virtual Controller Config: SettingsManager Init Finished, frameCount = " +
                   FrameCount());
    if (m_SlamModeOptionList) {
        // The current mode is selected before the handler is attached, so this first selection
        // cannot come back as a user's choice.
        m_SlamModeOptionList->Select(SharedSettings::FollowMode());
        m_SlamModeOptionList->OnValueChanged = [self = engine::Ref<HomeVirtualController>(this)](int index) {
            return self && self->OnSlamModeChosen(index);
        };
    }
    ZVLogger::Info("[HomeVirtualController] Virtual Controller Config: SlamModeToggle Inited");
    // Opens the gate in OnBrightnessSliderValueChanged; slider values that arrive earlier are
    // dropped, not stored.
    m_ConfigInited = true;
    ZVLogger::Info("[HomeVirtualController] Virtual Controller Config: Config Init Finished");
}

void HomeVirtualController::OnThemeChanged() {
    ZVLogger::Info("[HomeVirtualController] OnThemeChanged: frameCount = " + FrameCount());
}

void HomeVirtualController::OnZoomClick() {
    // The flag starts false, so the first click turns zoom on. The event below carries no on/off
    // value: the flag is the panel's own record, used for the button's look.
    m_IsZoomEnabled = !m_IsZoomEnabled;
    if (m_ZoomBtn) {
        // The sprite state holds the looks for interaction, while the normal look is the image's
        // own sprite, so both have to change together.
        m_ZoomBtn->SetSpriteState(m_IsZoomEnabled ? m_ZoomEnableState : m_ZoomDisableState);
        if (const engine::Ref<engine::Image> image = m_ZoomBtn->image())
            image->SetSprite(m_IsZoomEnabled ? m_ZoomEnableStateNormal : m_ZoomDisableStateNormal);
    }
    if (const engine::Ref<EventCenter> events = EventCenter::Instance()) events->DispatchEvent("Event_MagnifierModule_Switch");
}

void HomeVirtualController::OnSnapshotClick() {
    if (const engine::Ref<EventCenter> events = EventCenter::Instance())
        events->DispatchEvent(Constant::Event_TakePictureModule_SnapShot, engine::Ref<HomeVirtualController>(this));
}

void HomeVirtualController::OnCollectClick() { PhoneMenuHome::CollectAllWidgets(false); }

bool HomeVirtualController::OnSlamModeChosen(int index) {
    // Read before the change, because the log entry needs both sides: a mode of 0 before and 2
    // after is logged as "0-2". A refused change logs nothing.
    const int before = SharedSettings::GetExplainedFollowMode();
    if (PhoneMenuHome::ChangeSlamMode(index, true)) {
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
            analytics->LogEvent(TrackingClickEvent, ModeChangeParam,
                                std::to_string(before) + "-" + std::to_string(SharedSettings::GetExplainedFollowMode()));
    }
    // The list follows the shared "FollowMode" instead.
    return false;
}

void HomeVirtualController::OnTipClick() {
    if (m_TipPanel) m_TipPanel->SetActive(!m_TipPanel->activeSelf());
}

void HomeVirtualController::OnDebugItemClick() {
    // While the debug view is not allowed, clicks neither count nor clear earlier ones.
    if (!Constant::EnableDebugView()) return;
    // Clicks 1 to 5 stop here; the sixth resets the counter and goes on, so a further round needs
    // six more. There is no time limit between clicks.
    if (++debugItemClickCount < DebugClicksToUnlock) return;
    debugItemClickCount = 0;
    // With the debug view already in use, only a toast is shown and no second unlock view is made.
    if (Constant::UseDebugView()) {
        InteractionHome::Get()->ShowUnlockToast(false);
        return;
    }
    // The search includes inactive children; without a canvas the unlock view is placed under the
    // panel's own transform.
    const engine::Ref<engine::Canvas> canvas = GetComponentInChildren<engine::Canvas>(true);
    InteractionHome::Get()->CreateUnlockView(canvas ? canvas->transform() : transform());
}

void HomeVirtualController::SwitchNormalBtnsMask(bool flag) {
    if (m_NormalBtnsMask) m_NormalBtnsMask->SetActive(flag);
}

void HomeVirtualController::OnBrightnessSliderValueChanged(float value) {
    if (!m_ConfigInited) return;
    // The fraction is cut, not rounded, and the clamp runs before the cast to int: 3.9 gives 3,
    // 9.2 gives 7 and -2.5 gives 0.
    const float truncated = std::trunc(value);
    GlassesSettings::SetBrightness(static_cast<int>(std::clamp(truncated, static_cast<float>(MIN_BIGHTNESS_VALUE),
                                                               static_cast<float>(MAX_BIGHTNESS_VALUE))));
}

void HomeVirtualController::ShowCloseAllMenu() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Medium);
    // Nothing is closed by asking: CloseAllWidgets runs only from the confirm callback, and cancel
    // has no callback.
    HomeQuestionMenu::Show(LocalizedText::GetText("panel_close_all_ask"), "",
                           LocalizedText::GetText("panel_close_all_confirm"),
                           LocalizedText::GetText("panel_close_all_cancel"),
                           [] { InteractionHome::Get()->CloseAllWidgets(); }, nullptr);
}

void HomeVirtualController::HideCloseAllMenu() { HomeQuestionMenu::Hide(); }

void HomeVirtualController::OnApplicationPause(bool paused) {
    if (paused) {
        // Set by the first pause and kept. A resume report that comes before any pause is ignored,
        // so the mask does not fade in at launch.
        m_HasPaused = true;
    } else if (m_HasPaused) {
        InteractionHome::Get()->FadeInScreenMask(1.5f);
    }
}

}  // namespace dirudu
