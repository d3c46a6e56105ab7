#include "apps/share/signals/ShareData.h"

#include <nlohmann/json.hpp>

#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

std::string StringOrEmpty(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() || it->is_null() ? std::string() : it->get<std::string>();
}

}  // namespace

std::int16_t ShareMessageType::ConvertShareMessageType(ShareType shareType) {
    if (shareType == ShareType::Cycling) return k_CyclingShare;
    // The kind is logged by its name; only the count marker gets here.
    if (shareType == ShareType::Length) ZVDebugger::Warning("[share] ConvertShareMessageType {0}", std::string("Length"));
    return k_WebShare;
}

ShareType ShareMessageType::ConvertShareType(std::int32_t shareTypeId) {
    if (shareTypeId == k_WebShare) return ShareType::Web;
    if (shareTypeId == k_CyclingShare) return ShareType::Cycling;
    ZVDebugger::Error("[share] ConvertShareType error! {0}", shareTypeId);
    return ShareType::None;
}

ShareData::ShareData() : id(s_NextId++) {}

void ShareData::ChangeShareState(ShareDataState newState) {
    ZVDebugger::Info(std::string("[share] change message state:") + ShareDataStateName(newState));
    const ShareDataState old = shareState;
    shareState = newState;
    OnShareStateChange.Invoke(old, newState);
}

void ShareData::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["id"] = id;
    out["shareType"] = static_cast<int>(shareType);
    out["senderId"] = senderId;
    out["channelName"] = channelName;
    out["inviteUserName"] = inviteUserName;
    out["serverTime"] = serverTime;
    out["shareState"] = static_cast<int>(shareState);
}

void ShareData::FromJson(const nlohmann::json& entry) {
    if (!entry.is_object()) throw nlohmann::json::type_error::create(302, "entry is not an object", &entry);
    if (auto it = entry.find("id"); it != entry.end() && !it->is_null()) id = it->get<int>();
    if (auto it = entry.find("shareType"); it != entry.end() && !it->is_null()) {
        const int kind = it->get<int>();
        shareType = kind >= 0 && kind < static_cast<int>(ShareType::Length) ? static_cast<ShareType>(kind) : ShareType::None;
    }
    senderId = StringOrEmpty(entry, "senderId");
    channelName = StringOrEmpty(entry, "channelName");
    inviteUserName = StringOrEmpty(entry, "inviteUserName");
    if (auto it = entry.find("serverTime"); it != entry.end() && !it->is_null()) serverTime = it->get<std::int64_t>();
    if (auto it = entry.find("shareState"); it != entry.end() && !it->is_null()) {
        const int state = it->get<int>();
        shareState = state >= 0 && state <= static_cast<int>(ShareDataState::Over) ? static_cast<ShareDataState>(state)
                                                                                     : ShareDataState::Expired;
    }
}

}  // namespace dirudu
