/*
 * Connects the share engine, the invitation dialogs and the mediator of the kind being shared, web
 * or cycling. An invitation arrives as a notification and opens a dialog; from then on it moves
 * through the states of its ShareData, where the buttons set a state and OnAnswer, called by the
 * state listener, acts on it. Many other methods choose the web or the cycling mediator by the
 * static ScreenShareProxy::k_ShareType, so that value must be right before they are called.
 * OnRegister has to run first, as it finds both mediators and subscribes to the engine's events.
 */
#include "apps/share/ScreenShareMediator.h"

#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/ThirdObserverModule.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareTemplates.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/LocalizedText.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MediaPlayDialog_Common.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

namespace {

// Zero stands for no dialog, the value kept when a builder returns none, so callers can pass a
// stored id without checking it.
void CloseDialog(int id) {
    if (id == 0) return;
    if (const engine::Ref<DialogContainer> container = DialogContainer::Instance()) container->CloseDialog(id);
}

// Stored ids outlive their dialogs, so the container is asked whether it still has one. A zero id
// or a missing container counts as closed.
bool DialogOpen(int id) {
    const engine::Ref<DialogContainer> container = DialogContainer::Instance();
    return id != 0 && container && container->GetDialog(id);
}

// The kind travels as its message type and the id tells the receiver which step of the invitation
// is meant. No callback is passed, so the sender does not learn the outcome.
void SendSignal(const std::string& userId, ShareType kind, std::int16_t id, std::string body) {
    IMMessageData message;
    message.msgShareType = ShareMessageType::ConvertShareMessageType(kind);
    message.msgId = id;
    message.msgBody = std::move(body);
    ShareIMSDK::MsgSendNewMsg(userId, message.ToJson(), nullptr);
}

// Looked up anew on each call instead of being kept. The result is null while the module's core
// does not exist, so callers have to check it.
std::shared_ptr<ScreenShareProxy> StateProxy() {
    if (!mvc::Facade::HasCore("ScreenShareModule")) return nullptr;
    return mvc::Facade::GetInstance("ScreenShareModule")->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
}

// Each kind obeys its own switch: with web sharing off and bicycle sharing on, a Cycling
// invitation still passes.
bool KindSwitchedOff(ShareType kind) {
    return (kind == ShareType::Web && !ScreenShareConfig::WebShareEnable) ||
           (kind == ShareType::Cycling && !ScreenShareConfig::BicycleShareEnable);
}

}  // namespace

// The mediator as a later callback finds it: none once it has gone.
struct ScreenShareMediator::Guard {
    ScreenShareMediator* mediator;
    // Watches m_Alive without owning it, so a waiting callback does not prolong the mediator's
    // life. The raw pointer beside it may be used only through Get, which tests this first.
    std::weak_ptr<int> alive;
    ScreenShareMediator* Get() const { return alive.expired() ? nullptr : mediator; }
};

std::vector<std::string> ScreenShareMediator::ListNotificationInterests() const {
    return {k_PopInvitedPanel, k_ClosePopInvitedPanel, k_LeaveChannelCallback, NotSufficeShareCondition, OpenShareInputPanel,
            k_PopInvalidImMessage};
}

// Bodies are read by type, and a null result is passed over, so a notification without the
// expected body does no harm to the invitation state.
void ScreenShareMediator::HandleNotification(const mvc::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == k_PopInvitedPanel) {
        if (const auto* shareData = notification.BodyAs<std::shared_ptr<ShareData>>(); shareData && *shareData)
            PopInvitedPanel(*shareData);
    } else if (name == k_ClosePopInvitedPanel) {
        if (const auto* body = notification.BodyAs<InviteMessageBody>()) CloseInvitedPanel(body->channelOwnerIM);
    } else if (name == k_LeaveChannelCallback) {
        // A missing body counts as false, so the kind's mediator is still told that the channel
        // was left.
        const bool* closeWeb = notification.BodyAs<bool>();
        if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator)
            mScreenShareWebMediator->LeaveChannelCallback(closeWeb && *closeWeb);
        else if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator)
            mShareBicycleMediator->LeaveChannelCallback(closeWeb && *closeWeb);
        // The bar belongs to the share that has just ended. Dropping it makes the next
        // OpenShareBottomUI look it up again, perhaps from the other kind.
        mShareWidgetBottomUI = nullptr;
        // The proxy must still hold the invitation of the channel being left. When one channel is
        // exchanged for another, OnAnswer sends this notification before SendRequestJoinChannel
        // stores the new invitation; the other way round, the new one would be marked Over.
        const auto proxy = StateProxy();
        if (proxy && proxy->shareData()) ShareDataController::Instance().ChangeShareState(proxy->shareData(), ShareDataState::Over);
    } else if (name == NotSufficeShareCondition) {
        NotSufficeCondition();
    } else if (name == OpenShareInputPanel) {
        // The kind is stored before the panel is chosen, since the choice below reads it. Without
        // a body the kind set earlier decides.
        if (const ShareType* type = notification.BodyAs<ShareType>()) ScreenShareProxy::k_ShareType = *type;
        if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator)
            mScreenShareWebMediator->OpenWebShareInputPanel(ShareType::Web);
        else if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator)
            mShareBicycleMediator->OpenBicycleShareInputPanel(ShareType::Cycling);
    } else if (name == k_PopInvalidImMessage) {
        PopInvalidImMessage();
    }
}

// Shows the invitation and starts its state handling. The dialog is created before the listener
// because the listener captures its id, and the state is changed last, when the listener and the
// sender's map entry are both in place.
void ScreenShareMediator::PopInvitedPanel(const std::shared_ptr<ShareData>& shareData) {
    std::string message = StringUtility::Format(LocalizedText::GetText("share_invited_remind"), shareData->inviteUserName);
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // At most one remark is added, and being in a room goes first: a user who is in a room and
    // also has the full number of windows reads only the remark about leaving.
    if (share && share->InRoom())
        message += "," + LocalizedText::GetText("share_invited_remind_exit");
    else if (WidgetManager::Instance().CheckOpenedWidgetCountFull(true))
        message += "," + LocalizedText::GetText("share_web_upper_limit");
    // The listener is stored in the share data itself, so a strong reference there would form a
    // cycle and the data would never be freed. The callbacks lock this weak one and do nothing
    // once the data has gone.
    const std::weak_ptr<ShareData> weak = shareData;
    const engine::Ref<MediaPlayWithIconDialog_Common> dialog =
        MediaPlayWithIconDialog_Common::Builder()
            .SetIcon("Views/Dialogs/Icons/LaserLost")
            .SetTextContent(LocalizedText::GetText("share_invited_title"), message, LocalizedText::GetText("common_confirm"),
                            LocalizedText::GetText("common_cancel"), false)
            .SetOnConfirm([self = Guard{this, m_Alive}, weak] {
                // Confirming does not yet accept: Accepting may still turn the invitation down.
                // Cancelling sets Refuse directly, and OnAnswer then sends the decline.
                ScreenShareMediator* const mediator = self.Get();
                if (const auto held = weak.lock(); mediator && held) mediator->Accepting(held);
            })
            .SetOnCancel([weak] {
                if (const auto held = weak.lock()) ShareDataController::Instance().ChangeShareState(held, ShareDataState::Refuse);
            })
            .Create();
    const int dialogId = dialog ? dialog->id : 0;
    const Guard self{this, m_Alive};
    shareData->AddStateListener(ShareInvitation::StateHandler([self, weak, dialogId](ShareDataState, ShareDataState newState) {
        ScreenShareMediator* const mediator = self.Get();
        const auto held = weak.lock();
        if (mediator && held) mediator->OnAnswer(held, dialogId, newState);
    }));
    // Keyed by sender, so a second invitation from the same sender replaces the first one's dialog
    // id.
    mIMidDialogDic[shareData->senderId] = dialogId;
    ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::NotHandle);
}

// Entries stay in the map after their dialogs have closed, which is why the id is checked with
// DialogOpen before it is used.
void ScreenShareMediator::CloseInvitedPanel(const std::string& ownerId) {
    const auto found = mIMidDialogDic.find(ownerId);
    if (found != mIMidDialogDic.end() && DialogOpen(found->second)) CloseDialog(found->second);
}

// Decides what a confirmed invitation becomes: Refuse when its kind is switched off or a share is
// being taken, else ReadyAccept. Joining is not started here; the state change leads to OnAnswer,
// which does that.
void ScreenShareMediator::Accepting(const std::shared_ptr<ShareData>& shareData) {
    const ShareType kind = shareData->shareType;
    // An invitation of kind None is treated as web, here as in OnAnswer and
    // SendRequestJoinChannel. The input panel closes even if the invitation is refused further
    // down.
    if ((kind == ShareType::None || kind == ShareType::Web) && mScreenShareWebMediator) mScreenShareWebMediator->CloseWebInputPanel();
    if (kind == ShareType::Cycling && mShareBicycleMediator) mShareBicycleMediator->CloseWebInputPanel();
    if (KindSwitchedOff(kind)) {
        MessageDialog_Common::Builder().SetMessage(LocalizedText::GetText("share_channel_forbid")).SetAliveTimeout(2.0f).Create();
        ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::Refuse);
        return;
    }
    // Refused without a notice to the user, unlike a kind that is switched off. The sender still
    // gets the decline through OnAnswer.
    if (ThirdObserverModule::InShareTaking) {
        ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::Refuse);
        return;
    }
    // A shared ride's window does not fit the waterfall: the browser goes to its free layout first.
    if (kind == ShareType::Cycling && ShareBrowserState::InWaterfall())
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterFreeBrowserState);
    ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::ReadyAccept);
}

// Reached through the state listener that PopInvitedPanel adds. Some branches change the state
// themselves and so lead back here with the new one, for example from ReadyAccept to Expired.
// States without a case of their own, such as NotHandle and Accept, need no action.
void ScreenShareMediator::OnAnswer(const std::shared_ptr<ShareData>& shareData, int dialogId, ShareDataState newState) {
    const ShareType kind = shareData->shareType;
    switch (newState) {
        case ShareDataState::Expired:
        case ShareDataState::Over: CloseDialog(dialogId); break;
        case ShareDataState::ReadyAccept: {
            CloseDialog(dialogId);
            const bool web = kind == ShareType::None || kind == ShareType::Web;
            // Counted again because windows may have been opened since the dialog's text was made.
            // Only a web share is held to this limit; a ride goes on regardless.
            if (web && WidgetManager::Instance().CheckOpenedWidgetCountFull(true)) {
                ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::Expired);
                break;
            }
            const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
            // Three cases follow. Outside a room the sender is asked for a join; in room A an
            // invitation to A is accepted at once without a request; in room A an invitation to B
            // leaves A first.
            if (!share || !share->InRoom()) {
                SendRequestJoinChannel(shareData);
            } else if (share->ChannelName() == shareData->channelName) {
                ShareDataController::Instance().ChangeShareState(shareData, ShareDataState::Accept);
            } else {
                // Another channel is left first; its end is told before the join is asked.
                const bool closeWeb = !share->IsHomeowner();
                const Guard self{this, m_Alive};
                // The share data is captured by a strong pointer here, so the invitation survives
                // until the old channel has been left and the join can be asked.
                share->LeaveChannel([self, shareData, closeWeb](bool) {
                    ScreenShareMediator* const mediator = self.Get();
                    if (!mediator) return;
                    if (mvc::Facade::HasCore("ScreenShareModule"))
                        mvc::Facade::GetInstance("ScreenShareModule")->SendNotification(k_LeaveChannelCallback, std::any(closeWeb));
                    mediator->SendRequestJoinChannel(shareData);
                });
            }
            break;
        }
        case ShareDataState::Refuse: {
            CloseDialog(dialogId);
            const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
            // The name is empty when the engine or the user's own data is missing; the decline is
            // sent all the same, so the sender is not left waiting.
            const std::string nickName = share && share->SelfUserData() ? share->SelfUserData()->NickName() : std::string();
            SendSignal(shareData->senderId, kind, IMCustomMessageType::DeclineShareInvitation, nickName);
            break;
        }
        default: break;
    }
}

// Asks the sender for the join and makes this invitation the current one. The proxy and the kind
// are set before the signal goes out, so they are ready for whatever the answer sets off.
void ScreenShareMediator::SendRequestJoinChannel(const std::shared_ptr<ShareData>& shareData) {
    if (const auto proxy = StateProxy()) proxy->SetShareData(shareData);
    // None is stored as Web because the methods that choose a mediator compare with Web and
    // Cycling and would pass over None. The signal below still carries the invitation's own kind.
    ScreenShareProxy::k_ShareType = shareData->shareType == ShareType::None ? ShareType::Web : shareData->shareType;
    // The body is the invitation's id in decimal, so id 7 travels as the text "7".
    SendSignal(shareData->senderId, shareData->shareType, IMCustomMessageType::RequestJoinChannelBeforeJoin,
               std::to_string(shareData->id));
}

void ScreenShareMediator::NotSufficeCondition() {
    // The previous notice goes first, so repeated attempts do not pile up notices.
    CloseDialog(m_InviteMessageDialogId);
    const engine::Ref<MessageDialog> notice =
        MessageDialog::Builder().SetMessage(LocalizedText::GetText("share_not_ready")).SetAliveTimeout(kNoticeSeconds).Create();
    m_InviteMessageDialogId = notice ? notice->id : 0;
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // A missing engine is logged as step None.
    ZVDebugger::Error(std::string("[share] not ready to share, step: ") +
                      ShareInitStepName(share ? share->InitStep() : ShareInitStep::None));
}

// Starts the delay that closes the invalid message notice and keeps its event id, so that a later
// signal can cancel and restart it.
void ScreenShareMediator::ScheduleInvalidNoticeClose() {
    const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance();
    if (!timers) return;
    const Guard self{this, m_Alive};
    m_invalidMessageDelayEventId = timers->AddDelayEvent(
        [self] {
            ScreenShareMediator* const mediator = self.Get();
            if (!mediator) return;
            // Minus one means that no closing is pending. It is set when the event fires, so
            // PopInvalidImMessage will not try to remove an event that is already over.
            mediator->m_invalidMessageDelayEventId = -1;
            CloseDialog(mediator->m_InvalidMessagDialogId);
        },
        kNoticeSeconds);
}

// Keeps a burst of invalid signals down to one notice. With no dialog showing, it opens a notice
// closed by the delay event; behind another dialog, it opens one with its own timeout unless one
// is already open; when the notice itself is current, it restarts the delay.
void ScreenShareMediator::PopInvalidImMessage() {
    const std::string text = LocalizedText::GetText("share_im_message_invalid");
    const engine::Ref<DialogContainer> container = DialogContainer::Instance();
    const engine::Ref<BaseDialog> current = container ? container->GetCurrentDialog() : nullptr;
    if (!current) {
        // The closing is left to the delay event started below, because that one can be pushed
        // back by further signals.
        const engine::Ref<MessageDialog_Common> notice = MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(0.0f).Create();
        m_InvalidMessagDialogId = notice ? notice->id : 0;
        ScheduleInvalidNoticeClose();
        return;
    }
    if (current->id != m_InvalidMessagDialogId) {
        if (!DialogOpen(m_InvalidMessagDialogId)) {
            // This notice runs on its own timeout and gets no delay event, so later signals do not
            // prolong it.
            const engine::Ref<MessageDialog_Common> notice =
                MessageDialog_Common::Builder().SetMessage(text).SetAliveTimeout(kNoticeSeconds).Create();
            m_InvalidMessagDialogId = notice ? notice->id : 0;
        }
        return;
    }
    // Each further signal keeps the notice three seconds longer.
    if (m_invalidMessageDelayEventId == -1) return;
    // The old event must go before a new one is added, or it would close the notice at the first
    // deadline. With a three second delay, signals at 0 s and 2 s close it at 5 s instead of 3 s.
    if (const engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_invalidMessageDelayEventId);
    ScheduleInvalidNoticeClose();
}

// Sent for a web share alone, and passed over while there is no content handler.
void ScreenShareMediator::SendShareMessage() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && m_WidgetContentHandler)
        m_WidgetContentHandler->SendMessage(EVENT_START_SHARE);
}

void ScreenShareMediator::OpenExitPanel(bool closeWeb, const engine::Ref<MovableWidget>&, const std::string&) {
    // The stored object doubles as the sign that the panel is open, so a second call while it is
    // up changes nothing.
    if (shareExitPanel) return;
    const engine::Ref<engine::Transform> canvas = ShareParent::s_Instance ? ShareParent::s_Instance->canvas : nullptr;
    shareExitPanel = engine::Templates::Instantiate(ShareTemplates::ExitChannelUI, canvas);
    if (!shareExitPanel) return;
    // Switched off only once the panel exists. CloseExitPanel switches the colliders on again, and
    // if the panel had failed to appear there would be nothing to close.
    CloseMovableWidgetCollider();
    if (const engine::Ref<ShareExitPanelUI> panel = shareExitPanel->GetComponent<ShareExitPanelUI>()) {
        const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
        // Without an engine the user is treated as a guest.
        panel->OpenExitPanel(share && share->IsHomeowner(), closeWeb);
    }
}

void ScreenShareMediator::CloseExitPanel() {
    if (shareExitPanel) engine::Object::Destroy(shareExitPanel);
    // Cleared so that OpenExitPanel can build a new panel. The colliders are switched on below
    // even if no panel was open.
    shareExitPanel = nullptr;
    OpenMovableWidgetCollider();
}

// Without the state proxy nothing is added and the answer is false; RemoveInviteUser answers 0 in
// the same case.
bool ScreenShareMediator::AddInviteUser(const std::string& email, AccountUserDataPtr userData) {
    const auto proxy = StateProxy();
    return proxy && proxy->AddInviteUser(email, std::move(userData));
}

int ScreenShareMediator::RemoveInviteUser(const std::string& email) {
    const auto proxy = StateProxy();
    return proxy ? proxy->RemoveInviteUser(email) : 0;
}

// Acts on the kind that is current at the time of the call. A matching CloseMovableWidgetCollider
// reaches the same window only if k_ShareType has not changed in between.
void ScreenShareMediator::OpenMovableWidgetCollider() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator) mScreenShareWebMediator->OpenMovableWidgetCollider();
    if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator) mShareBicycleMediator->SwitchColliderState(true);
}

void ScreenShareMediator::CloseMovableWidgetCollider() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator) mScreenShareWebMediator->CloseMovableWidgetCollider();
    if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator) mShareBicycleMediator->SwitchColliderState(false);
}

// Null when the current kind is neither web nor cycling, or when its mediator was not found;
// callers have to allow for that.
engine::Ref<engine::SceneObject> ScreenShareMediator::GetShareBottomObj() const {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator) return mScreenShareWebMediator->GetShareBottomObj();
    if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator) return mShareBicycleMediator->GetShareBottomObj();
    return nullptr;
}

void ScreenShareMediator::OpenShareBottomUI() {
    // The bar is looked up once and kept until the channel is left. If the object lacks the
    // component nothing opens, and the next call searches again.
    if (!mShareWidgetBottomUI) {
        const engine::Ref<engine::SceneObject> bottom = GetShareBottomObj();
        if (!bottom) {
            ZVLogger::Error("[share] GetShareBottomObj == null!");
            return;
        }
        mShareWidgetBottomUI = bottom->GetComponent<ShareWidgetBottomUI>();
    }
    if (mShareWidgetBottomUI) mShareWidgetBottomUI->Open();
}

// This bar exists for web shares, so during a shared ride the call does nothing, as does its
// counterpart for closing.
void ScreenShareMediator::OpenWebViewWidgetBottomUI() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator) mScreenShareWebMediator->OpenWebViewWidgetBottomUI();
}

void ScreenShareMediator::CloseWebViewWidgetBottomUI() {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator) mScreenShareWebMediator->CloseWebViewWidgetBottomUI();
}

// Messages are dropped until OpenShareBottomUI has found the bar, and again after leaving a
// channel has cleared it.
void ScreenShareMediator::ShowUserChannelMessage(const std::string& text) {
    if (mShareWidgetBottomUI) mShareWidgetBottomUI->ShowUserChannelMessage(text);
}

// Shows the join to this user, then, if this user owns the channel, sends the newcomer what is
// being shared. Guests stop at the owner check, so the newcomer gets the content from one sender.
void ScreenShareMediator::OnChannelUserJoinEventHandle(std::uint32_t, AccountUserDataPtr userData, bool, bool) {
    // Missing user data gives an empty name; the message still appears, but nothing can be sent
    // without a user id.
    const std::string nickName = userData ? userData->NickName() : std::string();
    ShowUserChannelMessage(StringUtility::Format(LocalizedText::GetText("share_join_channel"), nickName));
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !share->IsHomeowner() || !userData) return;
    // Every joining user, the owner's own join included, is told the shared page; the shared ride
    // goes to every joining user but the owner.
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator)
        mScreenShareWebMediator->SendWebViewUrl(userData->UserId());
    else if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator)
        mShareBicycleMediator->SendBicycleItemData(userData->UserId());
}

void ScreenShareMediator::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner) {
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance(); share && !isChannelOwner) {
        // The name comes from the engine's user table, so the message appears only if the leaving
        // user is still listed there. An owner's leaving shows no message here but is passed on
        // below like a guest's.
        const auto found = share->AgoraUserDataDic().find(uid);
        if (found != share->AgoraUserDataDic().end() && found->second)
            ShowUserChannelMessage(StringUtility::Format(LocalizedText::GetText("share_leave_channel"), found->second->NickName()));
    }
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator)
        mScreenShareWebMediator->OnChangeUserLeaveEventHandle(uid, isChannelOwner);
    else if (ScreenShareProxy::k_ShareType == ShareType::Cycling && mShareBicycleMediator)
        mShareBicycleMediator->OnChangeUserLeaveEventHandle(uid, isChannelOwner);
}

// The web and bicycle mediators must be on the module's core before this one is registered, and
// the engine must exist. Neither is looked for again later: a missing mediator stays null and its
// calls are passed over.
void ScreenShareMediator::OnRegister() {
    if (mvc::Facade::HasCore("ScreenShareModule")) {
        const std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance("ScreenShareModule");
        mScreenShareWebMediator = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
        mShareBicycleMediator = facade->RetrieveMediator<ShareBicycleMediator>(ShareBicycleMediator::NAME);
    }
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        // Handlers are made from the object and a method, not from lambdas, so that OnRemove can
        // build the same ones to unsubscribe.
        share->OnChannelUserJoinEvent +=
            ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler(this, &ScreenShareMediator::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent += ShareEvent<std::uint32_t, bool>::Handler(this, &ScreenShareMediator::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent += ShareEvent<std::uint32_t, bool, bool>::Handler(this, &ScreenShareMediator::OnInChannelEventHandle);
    }
}

// Mirrors OnRegister. An event added there needs its removal here, or the engine would go on
// calling a mediator that has been removed.
void ScreenShareMediator::OnRemove() {
    if (const engine::Ref<AgoraEngine> share = AgoraEngine::Instance()) {
        share->OnChannelUserJoinEvent -=
            ShareEvent<std::uint32_t, AccountUserDataPtr, bool, bool>::Handler(this, &ScreenShareMediator::OnChannelUserJoinEventHandle);
        share->OnChangeUserLeaveEvent -= ShareEvent<std::uint32_t, bool>::Handler(this, &ScreenShareMediator::OnChangeUserLeaveEventHandle);
        share->OnInChannelEvent -= ShareEvent<std::uint32_t, bool, bool>::Handler(this, &ScreenShareMediator::OnInChannelEventHandle);
    }
    mScreenShareWebMediator = nullptr;
    mShareBicycleMediator = nullptr;
}

// The web mediator takes its turn before ShareParent is disposed. The disposal depends on join
// being false and not on the kind, so it covers a shared ride as well.
void ScreenShareMediator::OnInChannelEventHandle(std::uint32_t uid, bool isChannelOwner, bool join) {
    if (ScreenShareProxy::k_ShareType == ShareType::Web && mScreenShareWebMediator)
        mScreenShareWebMediator->OnInChannelEventHandle(uid, isChannelOwner, join);
    if (!join && ShareParent::s_Instance) ShareParent::s_Instance->Dispose();
}

}  // namespace dirudu
