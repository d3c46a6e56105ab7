#pragma once
// The messaging service's records as the client and the server exchange them. The JSON form
// (ToJson / FromJson) is also the data text of a send completion.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vendor {

enum class ImConvType : int { C2C = 1 };

enum class ImElemType : int { Text = 0 };

struct ImElem {
    ImElemType Type = ImElemType::Text;
    std::string Text;
};

// One message. Sender, server time and message id are set by the server; whatever a sender puts
// there is replaced.
struct ImMessage {
    ImConvType ConvType = ImConvType::C2C;
    std::string ConvId;  // the peer's user id, from the point of view of the holder
    std::string Sender;
    std::int64_t ServerTime = 0;  // seconds
    std::string MsgId;
    std::vector<ImElem> Elems;
    std::string CloudCustomData;
};

struct ImConversation {
    ImConvType ConvType = ImConvType::C2C;
    std::string ConvId;
    std::int64_t LastTime = 0;  // server time of its newest message, seconds
};

struct ImProfile {
    std::string UserId;
    std::string NickName;
};

// Names a revoked message: its conversation (seen from the receiver) and id.
struct ImMessageLocator {
    std::string ConvId;
    std::string MsgId;
};

nlohmann::json ToJson(const ImMessage& message);
// False for a value that is not a message record (missing or mistyped members).
bool FromJson(const nlohmann::json& value, ImMessage& message);

}  // namespace vendor
