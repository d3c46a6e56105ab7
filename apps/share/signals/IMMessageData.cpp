#include "apps/share/signals/IMMessageData.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

template <class T>
void Read(const nlohmann::json& object, const char* key, T& into) {
    auto it = object.find(key);
    if (it != object.end() && !it->is_null()) into = it->get<T>();
}

// The object of a peer's text, or none when it is damaged or no object.
std::optional<nlohmann::json> ObjectOf(const std::string& text) {
    nlohmann::json value = intake::TryParseJson(text);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

}  // namespace

std::string IMMessageData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["msgShareType"] = msgShareType;
    out["msgId"] = msgId;
    out["msgBody"] = msgBody;
    return out.dump();
}

std::optional<IMMessageData> IMMessageData::FromJson(const std::string& text) {
    const std::optional<nlohmann::json> object = ObjectOf(text);
    if (!object) return std::nullopt;
    try {
        IMMessageData record;
        Read(*object, "msgShareType", record.msgShareType);
        Read(*object, "msgId", record.msgId);
        Read(*object, "msgBody", record.msgBody);
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string InviteMessageBody::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["shareType"] = shareType;
    out["channelName"] = channelName;
    out["nickName"] = nickName;
    out["channelOwnerIM"] = channelOwnerIM;
    out["sendTime"] = sendTime;
    return out.dump();
}

std::optional<InviteMessageBody> InviteMessageBody::FromJson(const std::string& text) {
    const std::optional<nlohmann::json> object = ObjectOf(text);
    if (!object) return std::nullopt;
    try {
        InviteMessageBody body;
        Read(*object, "shareType", body.shareType);
        Read(*object, "channelName", body.channelName);
        Read(*object, "nickName", body.nickName);
        Read(*object, "channelOwnerIM", body.channelOwnerIM);
        Read(*object, "sendTime", body.sendTime);
        return body;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string RefuseJoinChannelData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["reason"] = reason;
    out["id"] = id;
    return out.dump();
}

std::optional<RefuseJoinChannelData> RefuseJoinChannelData::FromJson(const std::string& text) {
    const std::optional<nlohmann::json> object = ObjectOf(text);
    if (!object) return std::nullopt;
    try {
        RefuseJoinChannelData data;
        Read(*object, "reason", data.reason);
        Read(*object, "id", data.id);
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace dirudu
