#include "framework/account/AccountUserData.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "framework/account/AgoraChannelUserData.h"
#include "framework/account/Auth0UserData.h"
#include "framework/account/AuthingUserData.h"

namespace dirudu {
namespace {

constexpr const char* k_NotSupported =
    "[AccountUserData] this serialiser is not supported: use the system's JSON reader and writer";

template <class V>
void ReadKey(const nlohmann::json& info, const char* key, V& into) {
    auto it = info.find(key);
    if (it == info.end() || it->is_null()) return;
    try {
        into = it->get<V>();
    } catch (const nlohmann::json::exception& error) {
        throw std::invalid_argument(std::string("key '") + key + "': " + error.what());
    }
}

void RequireObject(const nlohmann::json& info, const char* what) {
    if (!info.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
}

}  // namespace

void AccountUserData::GetObjectData(nlohmann::ordered_json&) const {}
void AccountUserData::OnBeforeSerialize() { engine::Debug::LogError(k_NotSupported); }
void AccountUserData::OnAfterDeserialize() { engine::Debug::LogError(k_NotSupported); }

void Auth0UserData::GetObjectData(nlohmann::ordered_json& info) const {
    info["user_id"] = user_id;
    info["picture"] = picture;
    info["name"] = name;
    info["nickname"] = nickname;
    info["username"] = username;
    info["email"] = email;
    info["zelvo2DPortraitUrl"] = zelvo2DPortraitUrl;
    info["zelvo3DPortraitUrl"] = zelvo3DPortraitUrl;
}

Auth0UserData Auth0UserData::FromJson(const nlohmann::json& info) {
    RequireObject(info, "user record");
    Auth0UserData data;
    ReadKey(info, "user_id", data.user_id);
    ReadKey(info, "picture", data.picture);
    ReadKey(info, "name", data.name);
    ReadKey(info, "nickname", data.nickname);
    ReadKey(info, "username", data.username);
    ReadKey(info, "email", data.email);
    ReadKey(info, "zelvo2DPortraitUrl", data.zelvo2DPortraitUrl);
    ReadKey(info, "zelvo3DPortraitUrl", data.zelvo3DPortraitUrl);
    return data;
}

void AuthingUserData::SetPicture(const std::string& value) {
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, number);
    zelvoImageId = (ec == std::errc() && ptr == end) ? number : 0;
}

void AuthingUserData::GetObjectData(nlohmann::ordered_json& info) const {
    info["id"] = id;
    info["zelvoImageId"] = zelvoImageId;
    info["email"] = email;
    info["zelvoNickname"] = zelvoNickname;
    info["phone"] = phone;
    info["zelvo2DPortraitUrl"] = zelvo2DPortraitUrl;
    info["zelvo3DPortraitUrl"] = zelvo3DPortraitUrl;
    info["zelvoBirth"] = zelvoBirth;
    info["zelvoGender"] = zelvoGender;
    info["zelvoIsoCountry"] = zelvoIsoCountry;
    info["zelvoVersion"] = zelvoVersion;
}

AuthingUserData AuthingUserData::FromJson(const nlohmann::json& info) {
    RequireObject(info, "user record");
    AuthingUserData data;
    ReadKey(info, "id", data.id);
    ReadKey(info, "phone", data.phone);
    ReadKey(info, "email", data.email);
    ReadKey(info, "zelvoNickname", data.zelvoNickname);
    ReadKey(info, "zelvoBirth", data.zelvoBirth);
    ReadKey(info, "zelvoImageId", data.zelvoImageId);
    ReadKey(info, "zelvoGender", data.zelvoGender);
    ReadKey(info, "zelvoIsoCountry", data.zelvoIsoCountry);
    ReadKey(info, "zelvoVersion", data.zelvoVersion);
    ReadKey(info, "zelvo2DPortraitUrl", data.zelvo2DPortraitUrl);
    ReadKey(info, "zelvo3DPortraitUrl", data.zelvo3DPortraitUrl);
    return data;
}

void AgoraChannelUserData::GetObjectData(nlohmann::ordered_json& info) const {
    nlohmann::ordered_json user = nlohmann::ordered_json::object();
    if (userData) userData->GetObjectData(user);
    info["userData"] = std::move(user);
    info["uid"] = uid;
    info["isChannelOwner"] = isChannelOwner;
}

AgoraChannelUserData AgoraChannelUserData::FromJson(const nlohmann::json& info) {
    RequireObject(info, "channel user");
    AgoraChannelUserData data;
    if (auto it = info.find("userData"); it != info.end() && !it->is_null()) {
        RequireObject(*it, "userData");
        if (it->contains("user_id"))
            data.userData = std::make_shared<Auth0UserData>(Auth0UserData::FromJson(*it));
        else
            data.userData = std::make_shared<AuthingUserData>(AuthingUserData::FromJson(*it));
    }
    ReadKey(info, "uid", data.uid);
    ReadKey(info, "isChannelOwner", data.isChannelOwner);
    return data;
}

}  // namespace dirudu
