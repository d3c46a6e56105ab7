/*
 * Keeps one panel instance and turns its buttons and connection losses into the end of the
 * session. Entering the connected state hooks handlers into the share engine and the room link; a
 * loss there queues a delayed stop on the main thread. The buttons first signal the observer and
 * then stop locally. Both ways end in a Command_Stop notification without a body, whose handling
 * calls Close. The state flags are static and outlive a panel, so Close resets them.
 */
#include "apps/share/observer/StatusUI.h"

#include <cstdio>
#include <memory>

#include "apps/share/ThirdObserverModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/PhotonConnection.h"
#include "apps/share/observer/ThirdObserverAction.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/observer/ThirdObserverSignals.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu::observer {
namespace {

void ShowDialog(const std::string& text) {
    MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(StatusUI::kDialogSeconds).Create();
}

// The missing body is what makes StopCommand treat this as a local stop. Without the core there is
// no session to stop.
void SendLocalStop() {
    if (!mvc::Facade::HasCore(ThirdObserverCommand::FacadeName)) return;
    mvc::Facade::GetInstance(ThirdObserverCommand::FacadeName)->SendNotification(ThirdObserverCommand::Command_Stop);
}

}  // namespace

// An existing panel is returned as it is, with its state untouched.
engine::Ref<StatusUI> StatusUI::Show() {
    if (!gInstance) {
        if (!engine::Templates::Exists(TEMPLATE)) {
            ZVDebugger::Error("[CreateCameraCommand] can not load resource RecordStatus.");
            return {};
        }
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE);
        if (!object) return {};
        // The session goes on across scene loads, and so must its panel.
        engine::Object::DontDestroyOnLoad(object);
        gInstance = object->GetComponent<StatusUI>();
    }
    return gInstance;
}

// Handlers are removed while the proxy still holds the connection, so call this before the
// connection is cleared there. The flags are reset even when no panel is open.
void StatusUI::Close() {
    if (gInstance) {
        gInstance->UnListenNetworkEvent();
        engine::Object::Destroy(gInstance->sceneObject());
        gInstance = nullptr;
    }
    connectState = false;
    recordState = false;
    ThirdObserverModule::InShareTaking = false;
}

engine::Ref<StatusUI> StatusUI::Current() { return gInstance; }

// Hands out a plain pointer without ownership; callers use it at once and do not keep it.
void StatusUI::RegisterShow() {
    StatusPanel::SetShow([]() -> IStatusPanel* {
        engine::Ref<StatusUI> panel = Show();
        return panel ? panel.Get() : nullptr;
    });
}

void StatusUI::Start() {
    // The click handlers test this reference before use, in case the panel is gone by then.
    engine::Ref<StatusUI> self(this);
    if (breakBtn) breakBtn->onClick().AddListener([self] {
        if (self) self->OnBreakBtn();
    });
    if (stopBtn) stopBtn->onClick().AddListener([self] {
        if (self) self->OnClickStop();
    });
    // A state set before the first frame stays.
    if (!connectState && !recordState) UpdateReadyState();
}

// Done each frame, so the panel follows the wearer's head.
void StatusUI::Update() { Recenter(); }

// A hidden panel stops watching for losses; only the next UpdateConnectingState starts it again.
void StatusUI::OnDisable() { UnListenNetworkEvent(); }

void StatusUI::OnDestroy() {
    if (breakBtn) breakBtn->onClick().RemoveAllListeners();
    if (stopBtn) stopBtn->onClick().RemoveAllListeners();
    // Only the current instance clears the reference, so the late end of an old panel cannot drop
    // a newer one.
    if (gInstance.Get() == this) gInstance = nullptr;
}

// Places the panel two units ahead: an anchor at (0, 1.6, 0) looking along (0, 0, 1) puts it at
// (0, 1.6, 2). Without a tracker or anchor it stays where it is.
void StatusUI::Recenter() {
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker || !tracker->centerAnchor) return;
    const engine::Ref<engine::Transform>& anchor = tracker->centerAnchor;
    transform()->SetPositionAndRotation(anchor->position() + anchor->forward() * 2.0f, anchor->rotation());
}

// Each widget is optional, so a template may leave some out. The key is logged untranslated, which
// keeps the log independent of the language.
void StatusUI::SetState(const engine::Color& colour, bool showBreak, bool showStop, const char* key) {
    if (stateImg) {
        stateImg->sceneObject()->SetActive(true);
        stateImg->SetColor(colour);
    }
    if (breakBtn) breakBtn->sceneObject()->SetActive(showBreak);
    if (stopBtn) stopBtn->sceneObject()->SetActive(showStop);
    if (statusText) statusText->SetText(LocalizedText::GetText(key));
    ZVDebugger::Info(std::string("[StatusUI] ") + key);
}

void StatusUI::UpdateReadyState() {
    connectState = false;
    recordState = false;
    SetState(readyColor, false, false, "tview_connecting");
}

void StatusUI::UpdateConnectingState() {
    connectState = true;
    SetState(readyColor, true, false, "tview_connected");
    // Removing first keeps a repeated call from adding the handlers twice.
    UnListenNetworkEvent();
    ListenNetworkEvent();
}

// Leaves connectState and the handlers alone, so losses are still watched while recording.
void StatusUI::UpdateRecordState() {
    recordState = true;
    SetState(recordColor, false, true, "tview_recording");
}

void StatusUI::ListenNetworkEvent() {
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChangeUserLeaveEvent.Add({this, &StatusUI::OnChangeUserLeaveEvent});
        share->OnConnectionLostEvent.Add(&StatusUI::OnConnectionDismiss);
    }
    // The link is reached through the proxy, so the connection must be stored there before the
    // connected state is set.
    if (const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find())
        if (auto link = std::dynamic_pointer_cast<PhotonConnection>(proxy->Connection())) {
            link->SetOnDisconnected(&StatusUI::OnConnectionDismiss);
            link->SetOnPlayerLeaveEvent(&StatusUI::OnConnectionDismiss);
        }
    mListening = true;
}

// The removed pairs must equal those added in ListenNetworkEvent. The flag makes repeated calls
// from Close and OnDisable harmless.
void StatusUI::UnListenNetworkEvent() {
    if (!mListening) return;
    mListening = false;
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChangeUserLeaveEvent.Remove({this, &StatusUI::OnChangeUserLeaveEvent});
        share->OnConnectionLostEvent.Remove(&StatusUI::OnConnectionDismiss);
    }
    if (const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find())
        if (auto link = std::dynamic_pointer_cast<PhotonConnection>(proxy->Connection())) {
            link->SetOnDisconnected(nullptr);
            link->SetOnPlayerLeaveEvent(nullptr);
        }
}

// Whoever leaves the channel, the session ends; the arguments do not matter.
void StatusUI::OnChangeUserLeaveEvent(std::uint32_t, bool) { OnConnectionDismiss(); }

// The queued step captures nothing, so it may run after the panel has gone. InShareTaking is read
// when it runs: if one loss raises several events, the first stop clears the flag through Close
// and the others show no dialog.
void StatusUI::OnConnectionDismiss() {
    MainThreadDispather::QueueOnMainThread(
        [] {
            if (ThirdObserverModule::InShareTaking) ShowDialog(LocalizedText::GetText("tview_error_and_stop"));
            SendLocalStop();
        },
        kDismissDelay);
}

// The signal goes out first, because the local stop clears the user id and session key it needs.
void StatusUI::StopFromHere(const std::string& dialogText) {
    if (const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find())
        ThirdObserverAction::StopRecording(proxy->RemoteUserId(), proxy->SessionKey());
    SendLocalStop();
    ShowDialog(dialogText);
}

void StatusUI::OnBreakBtn() { StopFromHere(LocalizedText::GetText("tview_connect_lost")); }

void StatusUI::OnClickStop() {
    StopFromHere(LocalizedText::GetText("tview_connect_lost") + "," + LocalizedText::GetText("tview_take_stop"));
}

// Whole minutes are not split into hours: 59 gives "00:59", 75 gives "01:15" and 3600 gives
// "60:00".
std::string StatusUI::RecordingTimeText(int seconds) {
    char text[48];
    if (seconds < 60)
        std::snprintf(text, sizeof text, "00:%02d", seconds);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The start time must come from the same clock, realtimeSinceStartup. The fraction is cut off: a
// start at 12.5 and a clock of 87.9 give 75, shown as "01:15".
void StatusUI::OnUpdateState() {
    const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find();
    const float start = proxy ? proxy->StartRecordingTime() : 0.0f;
    const int elapsed = static_cast<int>(engine::Time::realtimeSinceStartup() - start);
    if (timeText) timeText->SetText(RecordingTimeText(elapsed));
}

}  // namespace dirudu::observer
