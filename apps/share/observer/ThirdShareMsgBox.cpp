/*
 * Turns one observer invitation into an inbox entry and carries the user's answer back to the
 * observer. The builder holds the share record and the decoded invite until Create makes the box
 * from its template, hands it both, refreshes it and adds it to the manager's list. From then on
 * the box listens to the record's state changes and redraws itself from the record. A click
 * answers with the user id and session key of the invite, then closes the pop-up and the message
 * canvas.
 */
#include "apps/share/observer/ThirdShareMsgBox.h"

#include <algorithm>

#include "apps/share/ThirdObserverModule.h"
#include "apps/share/observer/InvitePopup.h"
#include "apps/share/observer/ThirdObserverAction.h"
#include "apps/share/observer/ThirdObserverProxy.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "home/dialogs/messages/MessageBoxCanvas.h"
#include "home/dialogs/messages/MessageBoxManager.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu::observer {
namespace {

void SetShown(const engine::Ref<ARInteractiveItem>& item, bool shown) {
    if (item) item->sceneObject()->SetActive(shown);
}

void CloseCanvas() {
    if (engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance()) canvas->Close();
}

}  // namespace

// The handler is taken off the old record before the new one replaces it; otherwise the box would
// go on reacting to a record it no longer shows. Nothing is redrawn here, so UpdateData has to
// follow.
void ThirdShareMsgBox::SetData(std::shared_ptr<ShareData> shareData, InviteRequestMessage msg) {
    if (m_ShareData) m_ShareData->OnShareStateChange.Remove({this, &ThirdShareMsgBox::OnStateChange});
    m_ShareData = std::move(shareData);
    m_InviteMsg = std::move(msg);
    if (m_ShareData) m_ShareData->OnShareStateChange.Add({this, &ThirdShareMsgBox::OnStateChange});
}

// Both states are ignored because UpdateData reads the current one from the record.
void ThirdShareMsgBox::OnStateChange(ShareDataState, ShareDataState) { UpdateData(); }

void ThirdShareMsgBox::UpdateData() {
    if (!m_ShareData) return;
    switch (m_ShareData->shareState) {
        case ShareDataState::Expired:
            if (resultTxt) resultTxt->SetText("已过期");
            SetShown(acceptBtn, false);
            SetShown(refuseBtn, false);
            break;
        case ShareDataState::NotHandle:
            if (resultTxt) resultTxt->SetText("");
            SetShown(acceptBtn, true);
            SetShown(refuseBtn, true);
            break;
        case ShareDataState::Refuse:
        case ShareDataState::Accept:
            if (resultTxt) resultTxt->SetText("已处理");
            SetShown(acceptBtn, false);
            SetShown(refuseBtn, false);
            break;
        // Any other state leaves the text and buttons as they were; the age below is still
        // refreshed.
        default:
            break;
    }
    ShowTimeContent();
}

// Uses the largest unit that fits and drops the remainder: 3599 gives 59分钟, 3600 gives 1小时, 90061
// gives 1天. A negative age, from a record stamped ahead of the clock, shows as 0秒.
std::string ThirdShareMsgBox::AgeText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds >= 86400) return std::to_string(seconds / 86400) + "天";
    if (seconds >= 3600) return std::to_string(seconds / 3600) + "小时";
    if (seconds >= 60) return std::to_string(seconds / 60) + "分钟";
    return std::to_string(seconds) + "秒";
}

void ThirdShareMsgBox::ShowTimeContent() {
    if (!m_ShareData || !timeTxt) return;
    // Both times must be seconds of the same server clock; the device's own clock plays no part.
    timeTxt->SetText(AgeText(ShareIMSDK::Instance().ServerTime() - m_ShareData->serverTime));
}

void ThirdShareMsgBox::OnFirstRun() {
    // The click handlers hold a reference they test first, so a click that arrives after the box
    // is gone does nothing.
    engine::Ref<ThirdShareMsgBox> self(this);
    if (acceptBtn) mAcceptToken = acceptBtn->OnClick.Subscribe([self] {
        if (self) self->OnAcceptClick();
    });
    if (refuseBtn) mRefuseToken = refuseBtn->OnClick.Subscribe([self] {
        if (self) self->OnRefuseClick();
    });
}

// The record is shared with the builder and can outlive the box, so its event must not keep a
// handler that points here.
void ThirdShareMsgBox::OnDestroy() {
    if (m_ShareData) m_ShareData->OnShareStateChange.Remove({this, &ThirdShareMsgBox::OnStateChange});
    if (acceptBtn) acceptBtn->OnClick.Unsubscribe(mAcceptToken);
    if (refuseBtn) refuseBtn->OnClick.Unsubscribe(mRefuseToken);
}

void ThirdShareMsgBox::OnAcceptClick() {
    // The same steps as the pop-up's agree: a recording or a share channel left running would make
    // the observer's channel fail.
    InvitePopup::AcceptPreProcessor();
    // The session is stored before the answer goes out. Without a proxy the acceptance is still
    // sent.
    if (const std::shared_ptr<ThirdObserverProxy> proxy = ThirdObserverProxy::Find())
        proxy->UpdateSessionData(m_InviteMsg.sessionKey, m_InviteMsg.userId, m_InviteMsg.userName);
    ThirdObserverAction::AnswerInvite(m_InviteMsg.userId, m_InviteMsg.sessionKey, true);
    InvitePopup::Close();
    CloseCanvas();
    if (m_ShareData) m_ShareData->ChangeShareState(ShareDataState::Accept);
    ThirdObserverModule::InShareTaking = true;
}

void ThirdShareMsgBox::OnRefuseClick() {
    ThirdObserverAction::AnswerInvite(m_InviteMsg.userId, m_InviteMsg.sessionKey, false);
    InvitePopup::Close();
    CloseCanvas();
}

ThirdShareMsgBuilder::ThirdShareMsgBuilder(std::shared_ptr<ShareData> shareData, InviteRequestMessage msg)
    : m_ShareData(std::move(shareData)), m_InviteMsg(std::move(msg)) {
    // Reads the member, since the parameter has already been moved from. Without a record the
    // spawn time is 0.
    MessageSpawnTime = m_ShareData ? m_ShareData->serverTime : 0;
}

engine::Ref<BaseMessageBox> ThirdShareMsgBuilder::Create() {
    // Set before the checks, so an attempt that returns nothing counts as created too.
    IsCreated = true;
    const engine::Ref<MessageBoxCanvas> canvas = MessageBoxCanvas::Instance();
    if (!canvas || !canvas->Content) return {};
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(ThirdShareMsgBox::TEMPLATE, canvas->Content);
    if (!object) return {};
    engine::Ref<ThirdShareMsgBox> box = object->GetComponent<ThirdShareMsgBox>();
    if (!box) return {};
    // SetData comes first: UpdateData returns at once while the box has no record.
    box->SetData(m_ShareData, m_InviteMsg);
    box->UpdateData();
    if (engine::Ref<MessageBoxManager> manager = MessageBoxManager::Instance()) manager->AllMessageList.push_back(box);
    return box;
}

}  // namespace dirudu::observer
