#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "apps/share/engine/ShareEvent.h"
#include "apps/share/signals/ShareType.h"
#include "home/dialogs/messages/ShareInvitation.h"

namespace dirudu {

// The share kinds of the signals' "msgShareType".
struct ShareMessageType {
    static constexpr std::int16_t k_WebShare = 20001;
    static constexpr std::int16_t k_CyclingShare = 20010;

    // Cycling gives k_CyclingShare, every other kind k_WebShare.
    static std::int16_t ConvertShareMessageType(ShareType shareType);
    // k_WebShare gives Web, k_CyclingShare gives Cycling, anything else None (logged).
    static ShareType ConvertShareType(std::int32_t shareTypeId);
};

// One invitation the user received. Ids are serial numbers of the process, from 1.
class ShareData : public ShareInvitation {
public:
    ShareData();
    ShareData(const ShareData&) = delete;
    ShareData& operator=(const ShareData&) = delete;

    int id = 0;
    ShareType shareType = ShareType::None;
    std::string senderId;
    std::string channelName;
    std::string inviteUserName;
    std::int64_t serverTime = 0;  // seconds on the messaging service's clock
    ShareDataState shareState = ShareDataState::NotHandle;

    // (old state, new state); subscriptions are safe from any thread.
    ShareEvent<ShareDataState, ShareDataState> OnShareStateChange;

    // Logs the new state's name, stores it and tells the listeners.
    void ChangeShareState(ShareDataState newState) override;
    ShareDataState State() const override { return shareState; }
    void AddStateListener(const StateHandler& handler) override { OnShareStateChange.Add(handler); }
    void RemoveStateListener(const StateHandler& handler) override { OnShareStateChange.Remove(handler); }

    // The history file's entry: "id", "shareType", "senderId", "channelName", "inviteUserName",
    // "serverTime", "shareState" in this order.
    void ToJson(nlohmann::ordered_json& out) const;
    // Reads an entry; missing keys keep their defaults (the id a new serial number), a value of
    // the wrong type throws nlohmann's type error.
    void FromJson(const nlohmann::json& entry);

private:
    static inline int s_NextId = 1;
};

}  // namespace dirudu
