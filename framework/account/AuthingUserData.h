#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/account/AccountUserData.h"

namespace dirudu {

// The mainland service's profile record.
class AuthingUserData : public AccountUserData {
public:
    std::string id, phone, email, zelvoNickname;
    std::int64_t zelvoBirth = 0;
    std::int32_t zelvoImageId = 0;
    std::int32_t zelvoGender = 0;
    std::string zelvoIsoCountry, zelvoVersion, zelvo2DPortraitUrl, zelvo3DPortraitUrl;

    void GetObjectData(nlohmann::ordered_json& info) const override;
    // Takes every known key that is present, with its type; other keys are ignored.
    static AuthingUserData FromJson(const nlohmann::json& info);

    std::string UserId() const override { return id; }
    void SetUserId(const std::string& value) override { id = value; }
    // Reads the 2D portrait; a write picks the built-in picture by number (0 when not one).
    std::string Picture() const override { return zelvo2DPortraitUrl; }
    void SetPicture(const std::string& value) override;
    std::string Name() const override { return email; }
    void SetName(const std::string& value) override { email = value; }
    std::string NickName() const override { return zelvoNickname; }
    void SetNickName(const std::string& value) override { zelvoNickname = value; }
    std::string Account() const override { return phone; }
    void SetAccount(const std::string& value) override { phone = value; }
    std::string Avatar2DUrl() const override { return zelvo2DPortraitUrl; }
    void SetAvatar2DUrl(const std::string& value) override { zelvo2DPortraitUrl = value; }
    std::string Avatar3DUrl() const override { return zelvo3DPortraitUrl; }
    void SetAvatar3DUrl(const std::string& value) override { zelvo3DPortraitUrl = value; }
};

}  // namespace dirudu
