/*
 * Reacts to head tracking events and polls the glasses' VR mode. A loss opens a dialog and sets
 * the state to LOST; Update then counts the lost time and, at the limit, triggers the fall-back to
 * 3DoF. A ready pose resets state and count and closes the dialog. Alongside this, Looper compares
 * the stored VR mode with the current lost-tracking reason and has CheckVRMode correct it.
 */
#include "home/dialogs/monitors/TrackingMediator.h"

#include <string>

#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/MonitorSupport.h"
#include "home/dialogs/monitors/TrackingHome.h"
#include "home/dialogs/monitors/TrackingModeMediator.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "tween/DelayedCall.h"

namespace dirudu {

namespace {

// Gives the dialog only while the container still knows the id; a closed one yields null, which
// makes the callers open a new one.
engine::Ref<BaseDialog> OpenDialog(int id) {
    if (id == 0) return nullptr;
    engine::Ref<DialogContainer> container = DialogContainer::Default();
    return container ? container->GetDialog(id) : nullptr;
}

}  // namespace

void TrackingMediator::OnEnable() {
    ZVHMDPoseTracker::OnHMDLostTracking += ZVEvent<>::Handler(this, &TrackingMediator::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady += ZVEvent<>::Handler(this, &TrackingMediator::OnHMDPoseReady);
}

// Takes off exactly the handlers OnEnable added, so that the static events do not call a disabled
// component.
void TrackingMediator::OnDisable() {
    ZVHMDPoseTracker::OnHMDLostTracking -= ZVEvent<>::Handler(this, &TrackingMediator::OnHMDLostTracking);
    ZVHMDPoseTracker::OnHMDPoseReady -= ZVEvent<>::Handler(this, &TrackingMediator::OnHMDPoseReady);
}

void TrackingMediator::OnHMDLostTracking() {
    // Entering VR mode is reported as a loss too, but needs no dialog and no fall-back; Looper
    // deals with it.
    if (ZVFrame::LostTrackingReason() == LostTrackingReason::ENTER_VRMODE) return;
    // While the mode-switch dialog is up, a loss is expected. Returning before the state is set
    // also keeps the lost time from running.
    const bool switching = static_cast<bool>(DialogContainer::Default() &&
                                             DialogContainer::Default()->GetDialogByLabel<BaseDialog>(TrackingModeMediator::DIALOG_LABEL));
    ZVLogger::Info(std::string("[TrackingMediator] OnHMDLostTracking: ") + (switching ? "True" : "False"));
    if (switching) return;
    if (AppSettings::UseCommonDesign()) {
        // Repeated loss events reuse the dialog that is still open.
        if (!OpenDialog(m_DialogID).As<AlertDialog_Common>()) {
            if (engine::Ref<AlertDialog_Common> dialog = AlertDialog_Common::Builder()
                                                              .SetIcon(RESUMING_ICON)
                                                              .SetTitle(monitors::Text("dialog_tracking_resuming_title"))
                                                              .SetMessage(monitors::Text("dialog_tracking_resuming_message"))
                                                              .SetAliveTimeout(RESUMING_ALIVE_TIMEOUT)
                                                              .Create())
                m_DialogID = dialog->id;
        }
    } else if (!OpenDialog(m_DialogID).As<MessageDialog>()) {
        if (engine::Ref<MessageDialog> dialog = MessageDialog::Builder()
                                                    .SetMessage(monitors::Text("dialog_tracking_resuming_message"))
                                                    .SetAliveTimeout(RESUMING_ALIVE_TIMEOUT)
                                                    .Create())
            m_DialogID = dialog->id;
    }
    // Set even when no dialog could be made, since the fall-back must work without one. The lost
    // time is cleared in OnHMDPoseReady, not here, so a repeated loss event does not restart the
    // count.
    m_TrackingState = TrackingStateEnum::LOST;
}

void TrackingMediator::OnHMDPoseReady() {
    ZVLogger::Info("[TrackingMediator] OnHMDPoseReady:");
    m_TrackingState = TrackingStateEnum::READY;
    m_TrackingLostDuration = 0.0f;
    CloseDialog();
}

void TrackingMediator::CloseDialog() {
    ZVLogger::Info("[TrackingMediator] CloseDialog");
    if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_DialogID);
}

void TrackingMediator::Update() {
    const float delta = engine::Time::deltaTime();
    m_Time += delta;
    if (m_Time >= m_Duration) {
        // Looper gets the gathered time rather than the frame's: at 0.016 s a frame it runs on the
        // 13th with 0.208 s.
        Looper(m_Time);
        m_Time = 0.0f;
    }
    if (m_TrackingState != TrackingStateEnum::LOST) return;
    m_TrackingLostDuration += delta;
    if (m_TrackingLostDuration >= TRACKING_LOST_DURATION_LIMIT) {
        OnHMDLostTrackingExceedTimeLimit();
        // Leaving LOST makes the fall-back run once per loss; without it, it would repeat every
        // frame until tracking returned.
        m_TrackingState = TrackingStateEnum::LOST_EXCEED_LIMIT;
    }
}

void TrackingMediator::OnHMDLostTrackingExceedTimeLimit() {
    // The fall-back does not wait on the resuming dialog: another dialog may have pushed it off the
    // screen, and the wearer must not stay in a lost 6DoF for that.
    engine::Ref<BaseDialog> dialog = OpenDialog(m_DialogID);
    ZVLogger::Info("[TrackingMediator] OnHMDLostTrackingExceedTimeLimit: begin followMode = " +
                   std::to_string(SharedSettings::FollowMode()));
    // Only 6DoF has something to fall back from; in the other modes the resuming notice is simply
    // taken down.
    if (SharedSettings::FollowMode() != TrackingHome::TRACKING_6DOF) {
        if (dialog) CloseDialog();
        return;
    }
    ZVLogger::Info("[TrackingMediator] OnHMDLostTrackingExceedTimeLimit: change to 3dof");
    // The mode changes before the dialog is looked at, so a missing dialog skips only the message.
    SharedSettings::SetFollowMode(TrackingHome::TRACKING_3DOF, true, {});
    if (!dialog) return;
    // The dialog's class depends on the design in use when it was opened. The icon is changed on
    // the alert alone.
    if (engine::Ref<MessageDialog> message = dialog.As<MessageDialog>()) {
        message->SetMessage(monitors::Text("dialog_tracking_low_quality_message"));
    } else if (engine::Ref<AlertDialog_Common> alert = dialog.As<AlertDialog_Common>()) {
        alert->SetMessage(monitors::Text("dialog_tracking_low_quality_message"));
        alert->SetIcon(LOW_QUALITY_ICON);
    }
    tween::DelayedCall(LOW_QUALITY_CLOSE_DELAY, [self = engine::Ref<TrackingMediator>(this)] {
        if (self) self->CloseDialog();
    }).SetUpdate(true).SetLink(sceneObject());
}

// Works in two directions, each with its own timer: with VR mode stored as on it looks for signs
// of leaving, otherwise for signs of entering. A differing reason must gather 2 s before
// CheckVRMode runs, so a brief flicker does not flip the setting.
void TrackingMediator::Looper(float deltaTime) {
    const LostTrackingReason reason = ZVFrame::LostTrackingReason();
    if (SharedSettings::VRMode()) {
        // INITIALIZING does not count as having left VR mode.
        if (reason == LostTrackingReason::ENTER_VRMODE || reason == LostTrackingReason::INITIALIZING) return;
        m_ExitVRModeTime += deltaTime;
        if (m_ExitVRModeTime >= m_ExitVRModeDuration) {
            m_ExitVRModeTime = 0.0f;
            CheckVRMode();
        }
        return;
    }
    if (reason != LostTrackingReason::ENTER_VRMODE) return;
    m_EnterVRModeTime += deltaTime;
    if (m_EnterVRModeTime >= m_EnterVRModeDuration) {
        m_EnterVRModeTime = 0.0f;
        CheckVRMode();
    }
}

bool TrackingMediator::CheckVRMode() {
    // The reason is read again here, so the result follows the glasses' state at this moment and
    // not the direction Looper was timing.
    if (ZVFrame::LostTrackingReason() != LostTrackingReason::ENTER_VRMODE) {
        ZVLogger::Error("[TrackingMediator] CheckVRMode: set VRMode as false");
        SharedSettings::VRMode() = false;
        return false;
    }
    ZVLogger::Error("[TrackingMediator] CheckVRMode: ENTER_VRMODE");
    SharedSettings::VRMode() = true;
    // Only 6DoF is moved to 3DoF; 3DoF and 0DoF stay as they are. The answer is not used, so VR
    // mode is stored even when no home has registered a switch.
    if (SharedSettings::FollowMode() == TrackingHome::TRACKING_6DOF) TrackingHome::ChangeSlamMode(TrackingHome::TRACKING_3DOF, true);
    return true;
}

}  // namespace dirudu
