/*
 * Stores a user's profile in public string fields and answers the base class's property accessors
 * from them, so code holding an AccountUserData pointer and code working with the record itself
 * see the same values. The base's own private fields play no part here, since each accessor pair
 * is overridden.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/account/AccountUserData.h"

namespace dirudu {

// The overseas service's profile record.
class Auth0UserData : public AccountUserData {
public:
    std::string user_id, picture, name, nickname, username, email, zelvo2DPortraitUrl, zelvo3DPortraitUrl;

    void GetObjectData(nlohmann::ordered_json& info) const override;
    // Takes every known key that is present as a string; other keys are ignored. A known key
    // of another type is refused with std::invalid_argument.
    static Auth0UserData FromJson(const nlohmann::json& info);

    std::string UserId() const override { return user_id; }
    void SetUserId(const std::string& value) override { user_id = value; }
    std::string Picture() const override { return picture; }
    void SetPicture(const std::string& value) override { picture = value; }
    std::string Name() const override { return name; }
    void SetName(const std::string& value) override { name = value; }
    std::string NickName() const override { return nickname; }
    void SetNickName(const std::string& value) override { nickname = value; }
    std::string UserName() const override { return username; }
    void SetUserName(const std::string& value) override { username = value; }
    // The account of this record is its email, while AuthingUserData answers its phone for the
    // same property, so callers cannot assume which kind of text they get.
    std::string Account() const override { return email; }
    void SetAccount(const std::string& value) override { email = value; }
    // The 2D portrait is kept apart from picture, so setting one leaves the other as it was.
    std::string Avatar2DUrl() const override { return zelvo2DPortraitUrl; }
    void SetAvatar2DUrl(const std::string& value) override { zelvo2DPortraitUrl = value; }
    std::string Avatar3DUrl() const override { return zelvo3DPortraitUrl; }
    void SetAvatar3DUrl(const std::string& value) override { zelvo3DPortraitUrl = value; }
};

}  // namespace dirudu
