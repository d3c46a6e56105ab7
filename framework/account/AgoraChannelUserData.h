#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "framework/account/AccountUserData.h"

namespace dirudu {

// One member of a real-time video channel as the screen-share messages carry it.
class AgoraChannelUserData {
public:
    AccountUserDataPtr userData;
    std::uint32_t uid = 0;
    bool isChannelOwner = false;

    void GetObjectData(nlohmann::ordered_json& info) const;
    // The record type is decided by the presence of the key "user_id" in "userData", never by
    // what the values (written by other users) contain. Bad input throws std::invalid_argument.
    static AgoraChannelUserData FromJson(const nlohmann::json& info);
};

}  // namespace dirudu
