#pragma once

#include <string>
#include <vector>

#include "apps/share/signals/IMMessageData.h"
#include "mvc/Mediator.h"

namespace dirudu {

// The share signals' mediator on the facade "ScreenShareModule": fills the channel's user table
// from the owner's user lists and tells the wearer why a join was refused.
class ShareIMMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "ShareIMMediator";
    static constexpr const char* USER_JOIN_CHANNEL = "User_Join_Channel";
    static constexpr const char* USER_LEAVE_CHANNEL = "User_Leave_Channel";
    static constexpr const char* JOIN_CHANNEL_FAILE = "Join_Channel_Faile";

    ShareIMMediator() : mvc::Mediator(NAME) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;

    // Hands the record to the proxy "ShareIMProxy"; nothing for an empty id.
    void ShareScreenMsg(const std::string& userId, const IMMessageData& messageData);
    bool CanStartShareScreen() const { return true; }
};

}  // namespace dirudu
