/*
 * Shows an observer's request to film and carries out the wearer's answer. Show makes or reuses
 * the single pop-up, ShowPopup fills in the request and restarts the countdown, and a repeating
 * one-second tick updates the remaining time. Agreeing, refusing or running out each closes the
 * pop-up, reports a share state if share data is bound, and stops the tick. Only agreeing first
 * clears the way by ending a recording and leaving the share channel.
 */
#include "apps/share/observer/InvitePopup.h"

#include <cstdio>

#include "apps/share/ThirdObserverModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/observer/ThirdObserverAction.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/signals/ShareData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/LocalizedText.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ARInteractiveItem.h"
#include "tween/DelayedCall.h"

namespace dirudu::observer {
namespace {

constexpr float kRecordingNoticeSeconds = 2.8f;
constexpr float kDistance = 2.0f;

// Two metres ahead of the head's centre anchor, facing as it does; nothing without one.
void PlaceAhead(const engine::Ref<engine::Transform>& transform) {
    // The pop-up keeps its present place when there is no head tracker or centre anchor.
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    if (!tracker || !tracker->centerAnchor) return;
    const engine::Ref<engine::Transform>& anchor = tracker->centerAnchor;
    transform->SetPositionAndRotation(anchor->position() + anchor->forward() * kDistance, anchor->rotation());
}

}  // namespace

engine::Ref<InvitePopup> InvitePopup::Show() {
    if (!gInstance) {
        if (!engine::Templates::Exists(TEMPLATE)) {
            ZVDebugger::Error("[InviteRequestCommand] can not load resource InvitePopup.");
            return {};
        }
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE);
        if (!object) return {};
        // Keeps the pop-up alive across scene loads, so an open invitation is not lost when the
        // scene changes.
        engine::Object::DontDestroyOnLoad(object);
        // If the template's root lacks this component, the instance stays empty and the caller
        // gets none.
        gInstance = object->GetComponent<InvitePopup>();
    }
    return gInstance;
}

void InvitePopup::Close() {
    if (!gInstance) return;
    engine::Object::Destroy(gInstance->sceneObject());
    // Cleared at once, so a following Show makes a new pop-up whether or not OnDestroy has run
    // yet.
    gInstance = nullptr;
}

engine::Ref<InvitePopup> InvitePopup::Current() { return gInstance; }

void InvitePopup::ShowPopup(const std::string& userId, const std::string& userName, const std::string& sessionKey,
                            int elapseTime) {
    mUserId = userId;
    mUserName = userName;
    mSessionKey = sessionKey;
    // The time already elapsed is taken off the validity: an invitation 15 seconds old starts at
    // 45. On a reused pop-up this also replaces the old countdown.
    m_Timer = kValiditySeconds - elapseTime;
    if (descText) descText->SetText("<b>\"" + userName + "\"</b> " + LocalizedText::GetText("tview_apply_take_ar"));
    Recenter();
}

void InvitePopup::Recenter() { PlaceAhead(transform()); }

void InvitePopup::Awake() {
    // The callbacks hold a reference and test it, because a click or tick may arrive after the
    // pop-up is destroyed.
    engine::Ref<InvitePopup> self(this);
    if (agreeBtn) mAgreeToken = agreeBtn->OnClick.Subscribe([self] {
        if (self) self->OnClickAgree();
    });
    if (refuseBtn) mRefuseToken = refuseBtn->OnClick.Subscribe([self] {
        if (self) self->OnClickRefuse();
    });
    WatchItem(agreeBtn);
    WatchItem(refuseBtn);
}

void InvitePopup::WatchItem(const engine::Ref<ARInteractiveItem>& item) {
    if (!item) return;
    engine::Ref<ARInteractiveItem> watched = item;
    const auto look = [watched](bool hover) {
        if (!watched) return;
        if (engine::Ref<engine::Transform> mark = watched->transform()->Find("Hover")) mark->sceneObject()->SetActive(hover);
        // The true argument asks for inactive children too, so hidden labels have the right colour
        // when they appear.
        for (const engine::Ref<engine::Text>& text : watched->GetComponentsInChildren<engine::Text>(true))
            text->SetColor(hover ? engine::Color::black : engine::Color::white);
    };
    item->OnHover.Subscribe([look] { look(true); });
    item->OnOut.Subscribe([look] { look(false); });
}

void InvitePopup::Start() {
    engine::Ref<InvitePopup> self(this);
    // The first tick has no delay, so the time text is filled in at once instead of after a
    // second.
    InvokeRepeating("UpdateTime", [self] {
        if (self) self->UpdateTime();
    }, 0.0f, 1.0f);
}

void InvitePopup::OnDestroy() {
    if (agreeBtn) agreeBtn->OnClick.Unsubscribe(mAgreeToken);
    if (refuseBtn) refuseBtn->OnClick.Unsubscribe(mRefuseToken);
    // Only the registered pop-up clears the pointer; an old one destroyed late must not wipe out
    // its successor.
    if (gInstance.Get() == this) gInstance = nullptr;
}

void InvitePopup::UpdateTime() {
    // left is the value before the decrement and m_Timer the one after. Starting at 60, the first
    // tick shows (00:59); at 2 it shows (00:01), and the next tick finds 1 and expires. An
    // invitation 59 or more seconds old expires on its first tick.
    const int left = m_Timer--;
    if (left <= 1) {
        Close();
        if (mShareData) mShareData->ChangeShareState(ShareDataState::Expired);
        CancelInvoke("UpdateTime");
        return;
    }
    char text[48];
    // From a minute up the minutes are split off: 89 becomes (01:29).
    if (m_Timer > 59)
        std::snprintf(text, sizeof text, "(%02d:%02d)", m_Timer / 60, m_Timer % 60);
    else
        std::snprintf(text, sizeof text, "(00:%02d)", m_Timer);
    if (timeTxt) timeTxt->SetText(text);
}

void InvitePopup::AcceptPreProcessor() {
    // The dialog flag keeps the finish event from being sent again while the notice for an earlier
    // one still counts as shown.
    if (PersistenceDataProxy::isRecordingVideo && !PersistenceDataProxy::isRecordingDialog) {
        PersistenceDataProxy::isRecordingDialog = true;
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            bus->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, std::any(gInstance));
        // Captures nothing from the pop-up, which is closed long before the 2.8 seconds are over.
        tween::DelayedCall(kRecordingNoticeSeconds, [] { PersistenceDataProxy::isRecordingDialog = false; });
    }
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (share && share->InRoom()) share->LeaveChannel(nullptr);
}

void InvitePopup::OnClickAgree() {
    // Runs before the answer goes out, so the wearer's recording and old channel are dealt with by
    // the time the observer hears of the consent.
    AcceptPreProcessor();
    if (const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find())
        proxy->UpdateSessionData(mSessionKey, mUserId, mUserName);
    ThirdObserverAction::AnswerInvite(mUserId, mSessionKey, true);
    Close();
    if (mShareData) mShareData->ChangeShareState(ShareDataState::Accept);
    CancelInvoke("UpdateTime");
    // From here on IMCommand lets the observer's recording start through.
    ThirdObserverModule::InShareTaking = true;
}

// Leaves the recording, the share channel and the proxy's session data untouched, since no session
// begins.
void InvitePopup::OnClickRefuse() {
    ThirdObserverAction::AnswerInvite(mUserId, mSessionKey, false);
    Close();
    if (mShareData) mShareData->ChangeShareState(ShareDataState::Refuse);
    CancelInvoke("UpdateTime");
    ThirdObserverModule::InShareTaking = false;
}

}  // namespace dirudu::observer
