/*
 * Shows a tracking-mode switch from start to finish. ShowSwitchSlamDialog opens a dialog and
 * attaches a mediator to its object; the mediator polls the lost-tracking reason until it is NONE
 * or the time limit runs out, then shows the new mode's tip and schedules the closing. One static
 * id is shared by all switches, so a second request is dropped while a dialog is open.
 */
#include "home/dialogs/monitors/TrackingModeMediator.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/monitors/MonitorSupport.h"
#include "home/dialogs/monitors/TrackingHome.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "tween/DelayedCall.h"

namespace dirudu {

int& TrackingModeMediator::DialogID() {
    static int id = 0;
    return id;
}

void TrackingModeMediator::ShowSwitchSlamDialog(int slamMode, const std::string& languageKey) {
    engine::Ref<DialogContainer> container = DialogContainer::Default();
    // Without a container there is no dialog to sit on, so no mediator is made and tracking is not
    // polled.
    if (!container) {
        HomeHUDToast::ShowToast(monitors::Text(languageKey), TOAST_SECONDS);
        return;
    }
    if (monitors::IsDialogOpen(DialogID())) return;
    engine::Ref<BaseDialog> dialog;
    if (AppSettings::UseCommonDesign()) {
        dialog = AlertDialog_Common::Builder()
                     .SetIcon(SWITCHING_ICON)
                     .SetTitle(monitors::Text("dialog_tracking_switching_title"))
                     .SetMessage(monitors::Text(languageKey))
                     .SetPriority(DialogPriority::PRIORITY_2)
                     .SetAliveTimeout(0.0f)
                     .SetLabel(DIALOG_LABEL)
                     .Create(container);
    } else {
        // The label matters beyond this class: TrackingMediator looks it up to hold back its own
        // notice during a switch.
        dialog = MessageDialog::Builder()
                     .SetMessage(monitors::Text(languageKey))
                     .SetPriority(DialogPriority::PRIORITY_2)
                     .SetAliveTimeout(0.0f)
                     .SetLabel(DIALOG_LABEL)
                     .Create(container);
    }
    if (!dialog) return;
    // Starting the mediator puts the switching tip in place of the key's text.
    Create(dialog, slamMode);
    DialogID() = dialog->id;
}

engine::Ref<TrackingModeMediator> TrackingModeMediator::Create(const engine::Ref<BaseDialog>& dialog, int slamMode) {
    if (!dialog) return nullptr;
    // Reusing the component keeps two mediators from driving one dialog; InitWithDialog restarts
    // its timers.
    engine::Ref<TrackingModeMediator> mediator = dialog->sceneObject()->GetComponent<TrackingModeMediator>();
    if (!mediator) mediator = dialog->sceneObject()->AddComponent<TrackingModeMediator>();
    mediator->InitWithDialog(dialog, slamMode);
    return mediator;
}

void TrackingModeMediator::InitWithDialog(const engine::Ref<BaseDialog>& dialog, int slamMode) {
    m_SlamMode = slamMode;
    m_Dialog = dialog;
    m_Timer = 0.0f;
    // For 0DoF the 0.5 s limit runs out before the first one-second check, so at normal frame
    // rates the switch ends without waiting for tracking. The other modes are checked about every
    // second and ended at 10 s whatever the reason.
    m_Limit = slamMode == TrackingHome::TRACKING_0DOF ? 0.5f : 10.0f;
    m_IsSwitching = true;
    Dialog_SetMessage(monitors::Text("tip_tracking_switch"));
}

void TrackingModeMediator::Update() {
    if (!m_IsSwitching) return;
    const float delta = engine::Time::deltaTime();
    m_Timer += delta;
    if (m_Timer >= m_Period) {
        CheckTrackingState(false);
        m_Timer = 0.0f;
    }
    // The check above may have ended the switch. Without this second test, a limit running out in
    // the same frame would schedule the closing twice.
    if (!m_IsSwitching) return;
    m_Limit -= delta;
    if (m_Limit <= 0.0f) CheckTrackingState(true);
}

void TrackingModeMediator::CheckTrackingState(bool ignoreTrackingReason) {
    const LostTrackingReason reason = ZVFrame::LostTrackingReason();
    engine::Debug::Log("[TrackingModeMediator] CheckTrackingState: currentReason = " + ToString(reason) +
                       ", ignoreTrackingReason = " + (ignoreTrackingReason ? "True" : "False"));
    if (!ignoreTrackingReason && reason != LostTrackingReason::NONE) return;
    // Stops Update from polling, so the final tip is set and the closing scheduled once per
    // switch.
    m_IsSwitching = false;
    float delay = 2.0f;
    if (m_SlamMode == TrackingHome::TRACKING_0DOF) {
        Dialog_SetMessage(monitors::Text("tip_tracking_0dof_on"));
        delay = 3.5f;
    } else if (m_SlamMode == TrackingHome::TRACKING_3DOF) {
        Dialog_SetMessage(monitors::Text("tip_tracking_3dof_on"));
    } else {
        // Any mode other than 0DoF and 3DoF gets the 6DoF tip.
        Dialog_SetMessage(monitors::Text("tip_tracking_6dof_on"));
    }
    // Captures the dialog itself and closes it by its own id, not the shared DialogID, which may
    // belong to a later dialog by then.
    tween::DelayedCall(delay, [dialog = m_Dialog] {
        if (!dialog) return;
        if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(dialog->id);
    }).SetUpdate(true).SetLink(sceneObject());
}

void TrackingModeMediator::Dialog_SetMessage(const std::string& message) {
    // The cast picks the class, as the two share no message setter used here; an empty reference
    // falls through both branches.
    if (engine::Ref<MessageDialog> dialog = m_Dialog.As<MessageDialog>()) {
        dialog->SetMessage(message);
    } else if (engine::Ref<AlertDialog_Common> alert = m_Dialog.As<AlertDialog_Common>()) {
        alert->SetMessage(message);
    }
}

}  // namespace dirudu
