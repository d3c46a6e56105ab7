/*
 * Carries the share's signalling over instant messages: each text element holds a record whose
 * msgId picks a handler from a table filled in the constructor. Live messages go through
 * RecvNewMsgCallbackHandle; CombineRecvMsg instead gathers invitations per channel and hands them
 * on after a quiet delay. An invitee's path runs from invitation to join request, then to the
 * owner's allow or refuse answer, the token and the profile sent to the owner. Handlers check the
 * sender against the invitations held in ShareDataController, the engine's channel state or the
 * set of unanswered invitees, which nearly all of the owner's side relies on.
 */
#include "apps/share/signals/ShareIMProxy.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "foundation/timing/DelayActionManager.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "intake/JsonDepth.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {
namespace {

constexpr const char* kShareFacade = "ScreenShareModule";
constexpr const char* kObserverFacade = "THIRDOBSERVERMODULE";

// An element that isn't text yields an empty string, so callers can parse any element the same
// way.
std::string TextOf(const vendor::ImElem& element) { return element.Type == vendor::ImElemType::Text ? element.Text : std::string(); }

// True for states such as Over, Expired or JoinFail, in which an invitation no longer stands in
// the way of a new one for the same channel.
bool Unanswerable(ShareDataState state) {
    return state != ShareDataState::NotHandle && state != ShareDataState::ReadyAccept && state != ShareDataState::Accept;
}

// Leaves the id and the state untouched. Callers add the result to ShareDataController first and
// set its state afterwards.
std::shared_ptr<ShareData> NewShareData(const InviteMessageBody& body, std::int64_t serverTime, ShareType shareType) {
    auto shareData = std::make_shared<ShareData>();
    shareData->senderId = body.channelOwnerIM;
    shareData->channelName = body.channelName;
    shareData->inviteUserName = body.nickName;
    shareData->serverTime = serverTime;
    shareData->shareType = shareType;
    return shareData;
}

}  // namespace

ShareIMProxy::ShareIMProxy() : mvc::Proxy(NAME) {
    using T = IMCustomMessageType;
    // Wraps a member function as a table entry. The closure keeps a bare this, which is valid
    // because the table is a member of the same object.
    const auto bind = [this](void (ShareIMProxy::*handler)(const vendor::ImMessage&, const std::string&)) {
        return [this, handler](const vendor::ImMessage& message, const std::string& body) { (this->*handler)(message, body); };
    };
    m_IMMsgCallbackDic[T::InviteJoinChannel] = bind(&ShareIMProxy::RecvShareScreenMsgCallback);
    m_IMMsgCallbackDic[T::ShareScreenOver] = bind(&ShareIMProxy::ShareScreenOverCallback);
    m_IMMsgCallbackDic[T::ClientToMasterIdAndUserData] = bind(&ShareIMProxy::ChannelUserDataCallback);
    m_IMMsgCallbackDic[T::DeclineShareInvitation] = bind(&ShareIMProxy::DeclineShareInvitationCallback);
    m_IMMsgCallbackDic[T::RequestJoinChannelBeforeJoin] = bind(&ShareIMProxy::RequestJoinChannelBeforeJoinCallback);
    m_IMMsgCallbackDic[T::AllowToJoinChannel] = bind(&ShareIMProxy::AllowToJoinChannelCallback);
    m_IMMsgCallbackDic[T::RefuseJoinChannel] = bind(&ShareIMProxy::RefuseJoinChannelCallback);
    m_IMMsgCallbackDic[T::MasterToClientUserData] = bind(&ShareIMProxy::MasterToClientUserDataCallback);
    m_IMMsgCallbackDic[T::SendInvitationAction] = bind(&ShareIMProxy::ClientToMasterInvitationActionCallback);
    // The channel messages share one method and differ only in the notification they raise, so
    // they need their own closures instead of bind.
    m_IMMsgCallbackDic[T::WebShareMsgChannel] = [this](const vendor::ImMessage& message, const std::string& body) {
        PublishChannelMsg(message, body, "IM_WEB_CHANNEL_MSG");
    };
    m_IMMsgCallbackDic[T::BicycleShareMsgChannel] = [this](const vendor::ImMessage& message, const std::string& body) {
        PublishChannelMsg(message, body, "IM_BICYCLE_CHANNEL_MSG");
    };
    m_IMMsgCallbackDic[T::ThirdShareMsgChannel] = bind(&ShareIMProxy::PublishThirdShareMsg);
}

ShareIMProxy::~ShareIMProxy() = default;

// Without an engine at this moment nothing is subscribed, and the join and leave handling below
// never runs for this registration.
void ShareIMProxy::OnRegister() {
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        share->OnInChannelEvent.Add(ShareEvent<std::uint32_t, bool, bool>::Handler(this, &ShareIMProxy::OnInChannelEventHandle));
}

void ShareIMProxy::OnRemove() {
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        share->OnInChannelEvent.Remove(ShareEvent<std::uint32_t, bool, bool>::Handler(this, &ShareIMProxy::OnInChannelEventHandle));
    // The glasses handler is attached only while this device is master in a channel, so the flag
    // decides whether there is anything to detach.
    if (m_Subscribed) ZVSessionManager::OnGlassesDisconnect -= ZVEvent<GlassesDisconnectReason>::Handler(this, &ShareIMProxy::OnGlassesDisconnect);
    m_Subscribed = false;
    // The pending timer's action holds this, so it must be cancelled before the proxy goes away.
    if (m_DelayEventId != -1)
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_DelayEventId);
    m_DelayEventId = -1;
}

void ShareIMProxy::Notify(const std::string& name, std::any body) {
    if (mvc::Facade::HasCore(kShareFacade)) mvc::Facade::GetInstance(kShareFacade)->SendNotification(name, std::move(body));
}

// Only logs; the sender hears nothing from it. It returns void so that handlers can leave with
// "return Refused(...)".
void ShareIMProxy::Refused(const vendor::ImMessage& message, std::int16_t msgId, const char* why) {
    ZVDebugger::Warning("[share] refused signal {0} from {1}: {2}", {msgId, message.Sender, why});
}

// Sends without a callback, so answers and notices never put their receiver among the unanswered
// invitees, as ShareScreenMsg does.
void ShareIMProxy::Send(const std::string& userId, std::int16_t msgId, const std::string& body, std::int16_t shareType) {
    IMMessageData record;
    record.msgShareType = shareType;
    record.msgId = msgId;
    record.msgBody = body;
    ShareIMSDK::MsgSendNewMsg(userId, record.ToJson(), nullptr);
}

void ShareIMProxy::ShareScreenMsg(const std::string& userId, const IMMessageData& messageData) {
    ShareIMSDK::MsgSendNewMsg(userId, messageData.ToJson(),
                              [this](const std::string& convId, const vendor::ImMessage&) { SendShareCallback(convId); });
}

// Remembers an invitee until it declines or its profile arrives. Membership in this set is what
// lets that account decline, ask to join and send its profile, so dropping an id early would shut
// the invitee out unless a place is reserved for it. Someone already in the channel's user table
// isn't added.
void ShareIMProxy::SendShareCallback(const std::string& convId) {
    if (m_UnansweredInvitationConvIdList.count(convId)) return;
    if (engine::Ref<AgoraEngine> share = AgoraEngine::Instance())
        for (const auto& [uid, user] : share->AgoraUserDataDic())
            if (user && user->UserId() == convId) return;
    m_UnansweredInvitationConvIdList.insert(convId);
}

// Clears the figures only. The unanswered invitees stay, since they decide who may join.
void ShareIMProxy::InitAnalysisData() {
    AcceptNumber = DeclineNumber = InvitationNumber = 0;
    m_AllInvitationList.clear();
    ZVDebugger::Info("[share] InitAnalysisData success!");
}

void ShareIMProxy::AddInvitationEmail(const std::string& email) {
    if (email.empty()) return;
    m_AllInvitationList.insert(email);
    ZVDebugger::Info("[share] AddInvitationEmail " + email);
}

// True only on a guest's device, in a room and with a known owner. The test for an empty owner id
// keeps a message with an empty sender from matching an owner that isn't set.
bool ShareIMProxy::FromChannelOwner(const vendor::ImMessage& message) const {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom() && !share->IsHomeowner() && !share->ChannelOwnerAccountId().empty() &&
           message.Sender == share->ChannelOwnerAccountId();
}

// Also accepts the owner's own messages on the owner's device, where FromChannelOwner is false by
// design. The sender must then be both the channel's owner and the signed-in account.
bool ShareIMProxy::FromOwnerOfThisChannel(const vendor::ImMessage& message) const {
    if (FromChannelOwner(message)) return true;
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    return share && share->InRoom() && share->IsHomeowner() && !share->ChannelOwnerAccountId().empty() &&
           message.Sender == share->ChannelOwnerAccountId() && message.Sender == AgoraEngine::LoginUserId;
}

// ---------------------------------------------------------------- receiving

void ShareIMProxy::RecvNewMsgCallbackHandle(const vendor::ImMessage& message) {
    for (const vendor::ImElem& element : message.Elems) {
        const std::optional<IMMessageData> record = IMMessageData::FromJson(TextOf(element));
        if (!record) {
            // Only this element is lost; the rest of the delivery is handled.
            ZVDebugger::Error("[share] IM message {0} from {1} is no share record", message.MsgId, message.Sender);
            continue;
        }
        // The handler is looked up before the body is checked: an unknown msgId raises the notice
        // even with an empty body, while a known one with an empty body is skipped silently.
        const auto handler = m_IMMsgCallbackDic.find(record->msgId);
        if (handler == m_IMMsgCallbackDic.end()) {
            Notify("PopInvalidImMessage");
            continue;
        }
        if (record->msgBody.empty()) continue;
        handler->second(message, record->msgBody);
    }
}

// Collects messages without showing anything yet. The result is false as soon as one element
// carries a ThirdShareMsgChannel record, which is not handled here; otherwise it is true, even
// when no element could be read. For example, two invitations to channel "a" followed by the
// owner's ShareScreenOver leave nothing to hand over, only one entry marked Over in
// ShareDataController.
bool ShareIMProxy::CombineRecvMsg(const vendor::ImMessage& message) {
    bool consumed = true;
    for (const vendor::ImElem& element : message.Elems) {
        const std::optional<IMMessageData> record = IMMessageData::FromJson(TextOf(element));
        if (!record) continue;
        if (record->msgId == IMCustomMessageType::InviteJoinChannel) {
            std::optional<InviteMessageBody> body = InviteMessageBody::FromJson(record->msgBody);
            // An invitation counts only from the owner it names, as it does live.
            if (body && body->channelOwnerIM == message.Sender) {
                // The type comes from the record and replaces whatever the body said, and the send
                // time becomes the server's, which DelayInviteMessage later compares with the
                // server clock.
                body->shareType = static_cast<int>(ShareMessageType::ConvertShareType(record->msgShareType));
                body->sendTime = message.ServerTime;
                // Keyed by channel, so a later invitation replaces an earlier one and the user is
                // asked once per channel.
                m_CombineMsgDic[body->channelName] = *body;
            }
        } else if (record->msgId == IMCustomMessageType::ShareScreenOver) {
            const std::optional<InviteMessageBody> body = InviteMessageBody::FromJson(record->msgBody);
            const auto merged = body ? m_CombineMsgDic.find(body->channelName) : m_CombineMsgDic.end();
            // Only the invitation's owner ends it.
            if (merged != m_CombineMsgDic.end() && merged->second.channelOwnerIM == message.Sender) {
                auto shareData = NewShareData(*body, message.ServerTime, ShareType::None);
                ShareDataController::Instance().AddShareData(shareData);
                shareData->ChangeShareState(ShareDataState::Over);
                m_CombineMsgDic.erase(merged);
            }
        } else if (record->msgId == IMCustomMessageType::ThirdShareMsgChannel) {
            consumed = false;
        }
    }
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) {
        // Each message restarts the wait, so the hand-over runs kHandOverSeconds after the last
        // message of a batch and not after the first.
        if (m_DelayEventId != -1) timers->RemoveDelayEvent(m_DelayEventId);
        m_DelayEventId = timers->AddDelayEvent([this] { DelayInviteMessage(); }, kHandOverSeconds);
    }
    return consumed;
}

void ShareIMProxy::DelayInviteMessage() {
    // The id is -1 when no hand-over is pending, so a second call does nothing until
    // CombineRecvMsg arms the timer again.
    if (m_DelayEventId == -1) return;
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_DelayEventId);
    m_DelayEventId = -1;
    if (m_CombineMsgDic.empty()) {
        ZVDebugger::Info("[share] no offline invitation to handle");
        return;
    }
    const std::map<std::string, InviteMessageBody> merged = std::move(m_CombineMsgDic);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly before
    // new messages are merged into it.
    m_CombineMsgDic.clear();
    const std::int64_t now = ShareIMSDK::Instance().ServerTime();
    const std::string appId = AgoraEngine::Instance() ? AgoraEngine::Instance()->AppId() : std::string();
    for (const auto& [channel, body] : merged) {
        auto shareData = NewShareData(body, body.sendTime, static_cast<ShareType>(body.shareType));
        // Both times come from the server, so a wrong device clock doesn't matter. An age exactly
        // equal to the limit still counts as fresh and goes on to the channel check.
        if (now - shareData->serverTime > m_ShareChannelExpiredTime) {
            ShareDataController::Instance().AddShareData(shareData);
            shareData->ChangeShareState(ShareDataState::Expired);
            continue;
        }
        const bool answered = AgoraServer::Instance().ExistChannel(
            appId, shareData->senderId, shareData->channelName,
            [&](const std::string&, const AgoraChannelUserHttpsBack& reply) { ExistChannelCallback(shareData, &reply); });
        // A false return from ExistChannel is treated as no answer, and the null reply files the
        // invitation as Expired.
        if (!answered) ExistChannelCallback(shareData, nullptr);
    }
}

// Puts the invitation on record whatever the outcome. Only a successful reply saying the channel
// exists brings up the panel; a null reply, a failed one and a missing channel all end as Expired,
// with a log line for the last.
void ShareIMProxy::ExistChannelCallback(const std::shared_ptr<ShareData>& shareData, const AgoraChannelUserHttpsBack* reply) {
    ShareDataController::Instance().AddShareData(shareData);
    if (reply && reply->success && reply->data.channel_exist) {
        ZVDebugger::Info("[share] popup invite panel! channelName = {0}", shareData->channelName);
        Notify("PopInvitedPanel", shareData);
        shareData->ChangeShareState(ShareDataState::NotHandle);
    } else {
        if (reply && reply->success) ZVDebugger::Info("[share] channel not exist! channelName = {0}", shareData->channelName);
        shareData->ChangeShareState(ShareDataState::Expired);
    }
}

// ---------------------------------------------------------------- the handlers

void ShareIMProxy::RecvShareScreenMsgCallback(const vendor::ImMessage& message, const std::string& body) {
    const std::optional<InviteMessageBody> invite = InviteMessageBody::FromJson(body);
    if (!invite) return Refused(message, IMCustomMessageType::InviteJoinChannel, "unreadable body");
    // The invitation would make this device ask the named owner to join and show the owner's invitation: any
    // account could name anyone, so only the owner's own messaging account invites in its name.
    if (invite->channelOwnerIM != message.Sender)
        return Refused(message, IMCustomMessageType::InviteJoinChannel, "not the channel's owner");
    // An invitation still in NotHandle, ReadyAccept or Accept absorbs a repeat for the same
    // channel, so the panel doesn't pop up twice. Once the held one is Over, Expired or JoinFail,
    // the next invitation gets through.
    for (const auto& held : ShareDataController::Instance().GetShareData(invite->channelName))
        if (!Unanswerable(held->shareState)) {
            ZVDebugger::Warning("[share] receive invitation and merge invitation!!!");
            return;
        }
    const int kind = invite->shareType;
    // The number comes from the message, so it is checked before the cast: -1, or a value equal to
    // Length or above, becomes None.
    const ShareType shareType = kind >= 0 && kind < static_cast<int>(ShareType::Length) ? static_cast<ShareType>(kind) : ShareType::None;
    auto shareData = NewShareData(*invite, message.ServerTime, shareType);
    ShareDataController::Instance().AddShareData(shareData);
    shareData->ChangeShareState(ShareDataState::NotHandle);
    Notify("PopInvitedPanel", shareData);
}

void ShareIMProxy::ShareScreenOverCallback(const vendor::ImMessage& message, const std::string& body) {
    const std::optional<InviteMessageBody> invite = InviteMessageBody::FromJson(body);
    if (!invite) return Refused(message, IMCustomMessageType::ShareScreenOver, "unreadable body");
    if (invite->channelOwnerIM != message.Sender) return Refused(message, IMCustomMessageType::ShareScreenOver, "not the channel's owner");
    // The panel is told to close before the held invitations are searched, so this happens even
    // when none of them matches.
    Notify("CloseInvitedPanel", *invite);
    // Only the first invitation of this sender that is still NotHandle turns Over. One already
    // accepted keeps its state.
    for (const auto& held : ShareDataController::Instance().GetShareData(invite->channelName))
        if (held->shareState == ShareDataState::NotHandle && held->senderId == message.Sender) {
            held->ChangeShareState(ShareDataState::Over);
            return;
        }
}

void ShareIMProxy::DeclineShareInvitationCallback(const vendor::ImMessage& message, const std::string& body) {
    // Only someone this share invited declines, and once: the figure goes into the share's analytics.
    if (m_UnansweredInvitationConvIdList.erase(message.Sender) == 0)
        return Refused(message, IMCustomMessageType::DeclineShareInvitation, "not invited");
    ++DeclineNumber;
    ZVDebugger::Info("[share] " + body + " declined the invitation");
}

void ShareIMProxy::RequestJoinChannelBeforeJoinCallback(const vendor::ImMessage& message, const std::string& body) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    int requestId = 0;
    // The body is the number of the invitation on the asking device. from_chars leaves the value
    // at 0 when no number can be read, while "12x" gives 12. The number goes back in a refusal,
    // where RefuseJoinChannelCallback uses it to find the invitation.
    std::from_chars(body.data(), body.data() + body.size(), requestId);
    RefuseJoinChannelData refusal;
    refusal.id = requestId;
    const auto& reserved = share->WillJoinUserIdList();
    const bool invited = m_UnansweredInvitationConvIdList.count(message.Sender) > 0 ||
                         std::find(reserved.begin(), reserved.end(), message.Sender) != reserved.end();
    // Starts as a refusal, so that only the one path that passes every check can turn it into an
    // admission.
    std::int16_t answer = IMCustomMessageType::RefuseJoinChannel;
    if (!invited) {
        Refused(message, IMCustomMessageType::RequestJoinChannelBeforeJoin, "not invited");
        refusal.reason = shareChannelInvalid;
    } else {
        // Counts each request from an invited account, even if the share turns out to be full, so
        // the figure can exceed the number who got in.
        ++AcceptNumber;
        const bool placed = share->TryAddOneInChannel(message.Sender);
        if (placed && share->IsHomeowner() && share->InRoom())
            answer = IMCustomMessageType::AllowToJoinChannel;
        else
            refusal.reason = placed ? shareChannelInvalid : shareChannelLimitNumber;
    }
    ZVDebugger::Info("[share] allowed join channel:{0}", answer);
    // The body differs by answer: an admission carries the bare channel name, which
    // AllowToJoinChannelCallback compares with its accepted invitations, and a refusal carries
    // JSON with id and reason.
    Send(message.Sender, answer, answer == IMCustomMessageType::AllowToJoinChannel ? share->ChannelName() : refusal.ToJson());
}

void ShareIMProxy::AllowToJoinChannelCallback(const vendor::ImMessage& message, const std::string& body) {
    // Only the owner of an invitation this device accepted for that channel lets it in.
    bool accepted = false;
    // The body is the channel name itself, not JSON.
    for (const auto& held : ShareDataController::Instance().GetShareData(body))
        if (held->shareState == ShareDataState::ReadyAccept && held->senderId == message.Sender) accepted = true;
    if (!accepted) return Refused(message, IMCustomMessageType::AllowToJoinChannel, "no accepted invitation of that owner");
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share) return;
    // Set before joining, because the join event makes SendUserDataToChannelOwner send this
    // device's profile to that account, and FromChannelOwner judges the owner's messages by it.
    share->SetChannelOwnerAccountId(message.Sender);
    engine::Ref<AgoraEngine> self = share;
    const std::string channel = body;
    AgoraServer::Instance().GetAgoraJoinChannelToken(
        AgoraEngine::AccessToken, channel, [self, channel](const std::string& channelName, const std::string& token) {
            if (channelName.empty()) {
                ZVDebugger::Info("[share] channelName==null! Can't join channel");
                return;
            }
            if (channelName != channel) {
                ZVDebugger::Info("[share] the token's channel {0} is not {1}", channelName, channel);
                return;
            }
            if (!self) return;
            // Tested when the token arrives and not when it is requested, since another channel
            // may have been entered in between.
            if (self->InRoom()) {
                ZVDebugger::Error("[share] Can't join channel before leave other channel!");
                return;
            }
            self->JoinChannel(channel, token);
        });
}

void ShareIMProxy::RefuseJoinChannelCallback(const vendor::ImMessage& message, const std::string& body) {
    const std::optional<RefuseJoinChannelData> refusal = RefuseJoinChannelData::FromJson(body);
    if (!refusal) return Refused(message, IMCustomMessageType::RefuseJoinChannel, "unreadable body");
    // The id is this device's own, returned by the owner. The entry must still be ReadyAccept and
    // from that sender, so a repeated refusal finds nothing to change once the state is JoinFail.
    const std::shared_ptr<ShareData> held = ShareDataController::Instance().GetShareData(refusal->id);
    if (!held || held->shareState != ShareDataState::ReadyAccept || held->senderId != message.Sender)
        return Refused(message, IMCustomMessageType::RefuseJoinChannel, "no accepted invitation of that owner");
    held->ChangeShareState(ShareDataState::JoinFail);
    // ShareIMMediator reads the number from the notification: 1 shows the text for an invalid
    // channel, any other the one for a full share. The literals must stay int, or its any_cast
    // finds nothing. With any other reason the invitation still becomes JoinFail, but no dialog
    // appears.
    if (refusal->reason == shareChannelLimitNumber)
        Notify("Join_Channel_Faile", 0);
    else if (refusal->reason == shareChannelInvalid)
        Notify("Join_Channel_Faile", 1);
}

// Lets someone in the channel report invitations it sent. Their user ids join the unanswered
// invitees, so this device will also admit people whom another member invited.
void ShareIMProxy::ClientToMasterInvitationActionCallback(const vendor::ImMessage& message, const std::string& body) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    bool inChannel = false;
    if (share)
        for (const auto& [uid, user] : share->AgoraUserDataDic())
            if (user && user->UserId() == message.Sender) inChannel = true;
    if (!inChannel) return Refused(message, IMCustomMessageType::SendInvitationAction, "not in the channel");
    const nlohmann::json list = intake::TryParseJson(body);
    if (list.is_array())
        for (const nlohmann::json& entry : list) {
            // The two fields are independent: an entry with only an e-mail adds to the analytics
            // but admits nobody, and one with only a user id does the reverse.
            if (!entry.is_object()) continue;
            if (auto email = entry.find("email"); email != entry.end() && email->is_string()) m_AllInvitationList.insert(email->get<std::string>());
            if (auto user = entry.find("userId"); user != entry.end() && user->is_string())
                m_UnansweredInvitationConvIdList.insert(user->get<std::string>());
        }
    // Counts messages, not people: a list of three entries adds one here and up to three e-mails
    // above.
    ++InvitationNumber;
}

void ShareIMProxy::MasterToClientUserDataCallback(const vendor::ImMessage& message, const std::string& body) {
    if (!FromChannelOwner(message)) return Refused(message, IMCustomMessageType::MasterToClientUserData, "not this channel's owner");
    const nlohmann::json list = intake::TryParseJson(body);
    if (!list.is_array()) return Refused(message, IMCustomMessageType::MasterToClientUserData, "unreadable body");
    std::vector<AgoraChannelUserData> users;
    for (const nlohmann::json& entry : list) {
        // The try sits inside the loop so that one unreadable user costs only its own entry and
        // the rest of the list still arrives.
        try {
            AgoraChannelUserData user = AgoraChannelUserData::FromJson(entry);
            // Only the owner's own entry may say it owns the channel.
            user.isChannelOwner = user.isChannelOwner && user.userData && user.userData->UserId() == message.Sender;
            users.push_back(std::move(user));
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[share] a user of the user list is unreadable: ") + error.what());
        }
    }
    ZVDebugger::Info("[share] receive channel users: {0}", static_cast<int>(users.size()));
    Notify("User_Join_Channel", users);
}

void ShareIMProxy::ChannelUserDataCallback(const vendor::ImMessage& message, const std::string& body) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !share->IsHomeowner()) return Refused(message, IMCustomMessageType::ClientToMasterIdAndUserData, "not the owner");
    const auto& reserved = share->WillJoinUserIdList();
    // The sender must be an unanswered invitee or hold a reserved place; being the channel's
    // owner's contact in some other way isn't enough.
    if (!m_UnansweredInvitationConvIdList.count(message.Sender) &&
        std::find(reserved.begin(), reserved.end(), message.Sender) == reserved.end())
        return Refused(message, IMCustomMessageType::ClientToMasterIdAndUserData, "not invited");
    ZVDebugger::Info("[share] someone join channel:" + std::to_string(body.size()) + " bytes from " + message.Sender);
    AgoraChannelUserData user;
    try {
        // Parsing and conversion share one try, so malformed JSON and a missing or mistyped field
        // both end in a refusal with the exception's text.
        const nlohmann::json entry = intake::ParseJson(body);
        user = AgoraChannelUserData::FromJson(entry);
    } catch (const std::exception& error) {
        return Refused(message, IMCustomMessageType::ClientToMasterIdAndUserData, error.what());
    }
    // The profile must belong to the account that sent it, otherwise a guest could enter the user
    // table under another's id.
    if (!user.userData || user.userData->UserId() != message.Sender)
        return Refused(message, IMCustomMessageType::ClientToMasterIdAndUserData, "the profile is not the sender's");
    // The owner flag is fixed to false, whatever the entry says, because a guest's profile can't
    // make it the owner.
    share->AddChannelUser(user.uid, user.userData, false);
    // Removed only after the user is in the table. From then on a decline from this account is
    // refused, and ShareScreenOverMsg no longer writes to it.
    m_UnansweredInvitationConvIdList.erase(message.Sender);
}

void ShareIMProxy::PublishChannelMsg(const vendor::ImMessage& message, const std::string& body, const char* notification) {
    // Logged with id 0 because this method serves more than one message type and isn't told which.
    if (!FromOwnerOfThisChannel(message)) return Refused(message, 0, "not this channel's owner");
    Notify(notification, body);
}

// The sender goes along as the notification's type: the observer takes signals only from its peer.
void ShareIMProxy::PublishThirdShareMsg(const vendor::ImMessage& message, const std::string& body) {
    // Goes directly to the observer's facade, as Notify reaches only kShareFacade. The message is
    // dropped when that facade doesn't exist.
    if (mvc::Facade::HasCore(kObserverFacade))
        mvc::Facade::GetInstance(kObserverFacade)->SendNotification("ThirdObserver_IMMessage", body, message.Sender);
}

// ---------------------------------------------------------------- the channel

void ShareIMProxy::OnInChannelEventHandle(std::uint32_t uid, bool isMaster, bool join) {
    // Handles four cases. A master joining starts to watch the glasses, and a master leaving tells
    // the open invitees and stops watching. A guest joining sends its profile and settles its
    // invitation, and a guest leaving is only logged.
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (join) {
        ZVDebugger::Info("{0}join channel!", uid);
        if (isMaster) {
            // The flag keeps a repeated join event from attaching the handler twice.
            if (!m_Subscribed)
                ZVSessionManager::OnGlassesDisconnect += ZVEvent<GlassesDisconnectReason>::Handler(this, &ShareIMProxy::OnGlassesDisconnect);
            m_Subscribed = true;
            return;
        }
        SendUserDataToChannelOwner(uid);
        if (share)
            for (const auto& held : ShareDataController::Instance().GetShareData(share->ChannelName()))
                if (held->shareState == ShareDataState::ReadyAccept) {
                    // The first ReadyAccept invitation for this channel becomes Accept. That ends
                    // its wait, so a late allow or refuse answer no longer matches it.
                    held->ChangeShareState(ShareDataState::Accept);
                    break;
                }
        return;
    }
    ZVDebugger::Info("{0}leave channel!", uid);
    if (isMaster) {
        ShareScreenOverMsg();
        if (m_Subscribed) ZVSessionManager::OnGlassesDisconnect -= ZVEvent<GlassesDisconnectReason>::Handler(this, &ShareIMProxy::OnGlassesDisconnect);
        m_Subscribed = false;
    }
}

void ShareIMProxy::SendUserDataToChannelOwner(std::uint32_t uid) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // The owner's id is set by AllowToJoinChannelCallback; without one there is nobody to send the
    // profile to.
    if (!share || share->ChannelOwnerAccountId().empty()) {
        ZVDebugger::Info("[share][error] ChannelOwnerIMId==null send my userData to master fail");
        return;
    }
    AgoraChannelUserData self;
    self.uid = uid;
    self.userData = share->SelfUserData();
    self.isChannelOwner = false;
    nlohmann::ordered_json entry;
    self.GetObjectData(entry);
    Send(share->ChannelOwnerAccountId(), IMCustomMessageType::ClientToMasterIdAndUserData, entry.dump());
}

void ShareIMProxy::ShareScreenOverMsg() {
    // The set holds those who have neither declined nor sent a profile, so people already in the
    // channel get no notice from here.
    if (m_UnansweredInvitationConvIdList.empty()) return;
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    InviteMessageBody body;
    body.channelName = share ? share->ChannelName() : std::string();
    body.nickName = share && share->SelfUserData() ? share->SelfUserData()->NickName() : std::string();
    body.channelOwnerIM = share ? share->ChannelOwnerAccountId() : std::string();
    // Receivers accept the notice only if the owner it names is the sender, so an unknown owner id
    // falls back to the signed-in account.
    if (body.channelOwnerIM.empty()) body.channelOwnerIM = AgoraEngine::LoginUserId;
    const std::string text = body.ToJson();
    for (const std::string& userId : m_UnansweredInvitationConvIdList) Send(userId, IMCustomMessageType::ShareScreenOver, text);
}

void ShareIMProxy::OnGlassesDisconnect(GlassesDisconnectReason reason) {
    ZVDebugger::Info("[share] glasses disconnected: {0}", static_cast<int>(reason));
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Outside a room there is no share to close, so neither notices nor figures are sent.
    if (!share || !share->InRoom()) return;
    // The notices and the figures come before LeaveChannel, while the channel name, the attendance
    // and the share time still describe the running share.
    ShareScreenOverMsg();
    // Without analytics only the figures are skipped; the channel is left all the same.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        analytics->LogEvent("vezaruvuzer_share_close");
        analytics->LogEvent("vezaruvuzer_share_number_attended", "number", share->CurrentShareMaxNumber());
        if (mvc::Facade::HasCore(kShareFacade))
            if (auto proxy = mvc::Facade::GetInstance(kShareFacade)->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME))
                analytics->LogEvent("vezaruvuzer_share_time", "time_duration", proxy->ShareTime());
        analytics->LogEvent("vezaruvuzer_share_invite_accept", "number", AcceptNumber);
        analytics->LogEvent("vezaruvuzer_share_invite_decline", "number", DeclineNumber);
        // The number of different e-mail addresses gathered, whereas InvitationNumber below grows
        // here by one per reported list.
        analytics->LogEvent("vezaruvuzer_share_invite_receive", "number", static_cast<std::int64_t>(m_AllInvitationList.size()));
        analytics->LogEvent("vezaruvuzer_share_invite_number", "number", InvitationNumber);
    }
    share->LeaveChannel(nullptr);
    ZVDebugger::Info("[share] the leave signal was sent");
}

}  // namespace dirudu
