#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dirudu {

// The message ids of the share signals.
struct IMCustomMessageType {
    static constexpr std::int16_t InviteJoinChannel = 10001;
    static constexpr std::int16_t ShareScreenOver = 10002;
    static constexpr std::int16_t DeclineShareInvitation = 10003;
    static constexpr std::int16_t InquireChannelUserNumber = 10004;  // never sent
    static constexpr std::int16_t RequestJoinChannelBeforeJoin = 10005;
    static constexpr std::int16_t AllowToJoinChannel = 10006;
    static constexpr std::int16_t RefuseJoinChannel = 10007;
    static constexpr std::int16_t SendInvitationAction = 10008;
    static constexpr std::int16_t MasterToClientUserData = 10011;
    static constexpr std::int16_t ClientToMasterIdAndUserData = 10020;
    static constexpr std::int16_t WebShareMsgChannel = 30001;
    static constexpr std::int16_t BicycleShareMsgChannel = 30002;
    static constexpr std::int16_t ThirdShareMsgChannel = 30003;
};

// The share record, the whole text of one signal: compact JSON with the keys "msgShareType",
// "msgId" and "msgBody" in this order; the body is most often a JSON text inside the string.
struct IMMessageData {
    std::int16_t msgShareType = 0;
    std::int16_t msgId = 0;
    std::string msgBody;

    std::string ToJson() const;
    // Through the shared depth check; none for a text that is no JSON object or has mistyped
    // members. Missing keys read as 0 and no text.
    static std::optional<IMMessageData> FromJson(const std::string& text);
};

// The body of an invitation (10001) and of its end (10002).
struct InviteMessageBody {
    int shareType = 0;
    std::string channelName;
    std::string nickName;
    std::string channelOwnerIM;
    std::int64_t sendTime = 0;

    std::string ToJson() const;
    static std::optional<InviteMessageBody> FromJson(const std::string& text);
};

// Why the owner refused a join (10007), with the requester's invitation id echoed.
struct RefuseJoinChannelData {
    std::string reason;
    int id = 0;

    std::string ToJson() const;
    static std::optional<RefuseJoinChannelData> FromJson(const std::string& text);
};

}  // namespace dirudu
