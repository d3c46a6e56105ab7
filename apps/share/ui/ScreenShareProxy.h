#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareType.h"
#include "framework/account/AccountUserData.h"
#include "mvc/Proxy.h"

namespace dirudu {

// The share state of the screen-share module: the kind of the current or next share (static, so
// it is readable before the proxy exists and outlives it), the invitation this device last asked to
// join, the running time of the channel and the invitees picked in the invite panel.
class ScreenShareProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "ScreenShareProxy";

    // Never reset: the last kind written holds for the run.
    static inline ShareType k_ShareType = ShareType::Web;

    ScreenShareProxy() : mvc::Proxy(NAME) {}

    const std::shared_ptr<ShareData>& shareData() const { return m_ShareData; }
    void SetShareData(std::shared_ptr<ShareData> data) { m_ShareData = std::move(data); }
    int ShareTime() const { return m_ShareTime; }
    void SetShareTime(int seconds) { m_ShareTime = seconds; }

    // The profile of the channel user with that id in the share engine's table; none when absent.
    AccountUserDataPtr GetAgoraUserData(std::uint32_t uid) const;
    // The profile stored for an invitee; none for an empty or unpicked address.
    AccountUserDataPtr GetAgoraUserData(const std::string& email) const;
    int GetInviteUserCount() const;
    // False, changing nothing, when the address was picked before.
    bool AddInviteUser(const std::string& emailAddress, AccountUserDataPtr userData);
    // The invitees left; 0 while none was ever added.
    int RemoveInviteUser(const std::string& emailAddress);
    // Adds deltaTime to ShareTime and answers it (the time counts up).
    int CountDownTime(int deltaTime);

private:
    std::shared_ptr<ShareData> m_ShareData;
    int m_ShareTime = 0;
    std::optional<std::map<std::string, AccountUserDataPtr>> m_InvitedAgoraUserDataDic;
};

// The switches of the share kinds, set from the maker's server; both allowed until it answers.
class ScreenShareConfig {
public:
    static inline bool WebShareEnable = true;
    static inline bool BicycleShareEnable = true;
    static constexpr const char* Api_ShareSwitch_Suffix = "/api/dirudu/v1/isc/dirudu/share/switch/check";
};

}  // namespace dirudu
