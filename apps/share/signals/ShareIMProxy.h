#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "apps/share/engine/AgoraServer.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "mvc/Proxy.h"
#include "sdk/core/device/GlassesDisconnectReason.h"

namespace dirudu {

// The share signals' proxy on the facade "ScreenShareModule": sends share records and turns
// received ones into invitations, answers and notifications. Senders are stamped by the messaging
// server, and every signal that acts on this device is taken only from the peer entitled to send
// it (the owner of the invitation or channel, an invited or reserved user, a user in the channel);
// a refused signal is logged. Main thread.
class ShareIMProxy : public mvc::Proxy, public IShareIMReceiver {
public:
    static constexpr const char* NAME = "ShareIMProxy";
    static constexpr const char* shareChannelInvalid = "share_channel_invalid";
    static constexpr const char* shareChannelLimitNumber = "share_channel_limit_number";
    static constexpr std::int64_t m_ShareChannelExpiredTime = 3600;
    static constexpr float kHandOverSeconds = 1.0f;

    using Handler = std::function<void(const vendor::ImMessage& message, const std::string& body)>;

    ShareIMProxy();
    ~ShareIMProxy() override;

    void OnRegister() override;
    void OnRemove() override;

    // Sends the record to the user; a sent invitation makes the user an unanswered invitee.
    void ShareScreenMsg(const std::string& userId, const IMMessageData& messageData);
    bool CanStartShareScreen() const { return true; }
    int GetInvitationCount() const { return static_cast<int>(m_AllInvitationList.size()); }
    void InitAnalysisData();
    void AddInvitationEmail(const std::string& email);

    void RecvNewMsgCallbackHandle(const vendor::ImMessage& message) override;
    bool CombineRecvMsg(const vendor::ImMessage& message) override;
    void DelayInviteMessage() override;

    int AcceptNumber = 0;
    int DeclineNumber = 0;
    int InvitationNumber = 0;
    const std::set<std::string>& UnansweredInvitationConvIdList() const { return m_UnansweredInvitationConvIdList; }

private:
    void RecvShareScreenMsgCallback(const vendor::ImMessage& message, const std::string& body);
    void ShareScreenOverCallback(const vendor::ImMessage& message, const std::string& body);
    void DeclineShareInvitationCallback(const vendor::ImMessage& message, const std::string& body);
    void RequestJoinChannelBeforeJoinCallback(const vendor::ImMessage& message, const std::string& body);
    void AllowToJoinChannelCallback(const vendor::ImMessage& message, const std::string& body);
    void RefuseJoinChannelCallback(const vendor::ImMessage& message, const std::string& body);
    void ClientToMasterInvitationActionCallback(const vendor::ImMessage& message, const std::string& body);
    void MasterToClientUserDataCallback(const vendor::ImMessage& message, const std::string& body);
    void ChannelUserDataCallback(const vendor::ImMessage& message, const std::string& body);
    void PublishChannelMsg(const vendor::ImMessage& message, const std::string& body, const char* notification);
    void PublishThirdShareMsg(const vendor::ImMessage& message, const std::string& body);

    void ExistChannelCallback(const std::shared_ptr<ShareData>& shareData, const AgoraChannelUserHttpsBack* reply);
    void SendShareCallback(const std::string& convId);
    void OnInChannelEventHandle(std::uint32_t uid, bool isMaster, bool join);
    void SendUserDataToChannelOwner(std::uint32_t uid);
    void ShareScreenOverMsg();
    void OnGlassesDisconnect(GlassesDisconnectReason reason);
    void Send(const std::string& userId, std::int16_t msgId, const std::string& body, std::int16_t shareType = 0);
    void Notify(const std::string& name, std::any body = {});
    // Whether the sender is the owner of the channel this device is a guest of.
    bool FromChannelOwner(const vendor::ImMessage& message) const;
    // Whether the sender owns the channel this device is in: its owner as seen by a guest, or the
    // owner itself, which is told the shared page at its own join like every other user.
    bool FromOwnerOfThisChannel(const vendor::ImMessage& message) const;
    static void Refused(const vendor::ImMessage& message, std::int16_t msgId, const char* why);

    std::set<std::string> m_AllInvitationList;
    std::map<std::int16_t, Handler> m_IMMsgCallbackDic;
    std::set<std::string> m_UnansweredInvitationConvIdList;
    std::map<std::string, InviteMessageBody> m_CombineMsgDic;
    int m_DelayEventId = -1;
    bool m_Subscribed = false;
};

}  // namespace dirudu
