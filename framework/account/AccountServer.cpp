#include "framework/account/AccountServer.h"

#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/account/AgoraHttpsPostData.h"
#include "framework/account/Auth0UserData.h"
#include "framework/account/AuthingUserData.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "intake/TextCodes.h"

namespace dirudu {
namespace {

// Runs the account requests; kept across scene loads like the other long-lived hosts.
class AccountRequestHost : public engine::Behaviour {};

struct HttpAuth0MetaDataSelf {
    std::string zelvo2DPortraitUrl, zelvo3DPortraitUrl;
};

std::string StringOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// The overseas user object turned into the profile record; a user object without
// "user_metadata" is refused.
AccountUserDataPtr FromAuth0Self(const nlohmann::json& self) {
    if (!self.is_object()) throw std::invalid_argument("user object is not a JSON object");
    auto meta = self.find("user_metadata");
    if (meta == self.end() || !meta->is_object()) throw std::invalid_argument("user object lacks user_metadata");
    auto data = std::make_shared<Auth0UserData>();
    data->SetAccount(StringOf(self, "email"));
    data->SetNickName(StringOf(self, "nickname"));
    data->SetName(StringOf(self, "name"));
    data->SetPicture(StringOf(self, "picture"));
    data->SetUserId(StringOf(self, "user_id"));
    data->SetAvatar2DUrl(StringOf(*meta, "zelvo2DPortraitUrl"));
    data->SetAvatar3DUrl(StringOf(*meta, "zelvo3DPortraitUrl"));
    return data;
}

AccountUserDataPtr ReadAuthing(const nlohmann::json& value) {
    return std::make_shared<AuthingUserData>(AuthingUserData::FromJson(value));
}

std::string BodyOf(const engine::WebRequest& request) {
    auto* handler = request.downloadHandler();
    return handler ? handler->text() : std::string();
}

}  // namespace

AccountServer::AccountServer(std::function<std::string()> token)
    : m_Token(std::move(token)),
      m_Domain([] { return SharedSettings::Domain(); }),
      m_IsMainland([] { return SharedSettings::IsMainland(); }) {}

AccountServer::~AccountServer() {
    // Routines in flight refer to this server: they end with their host.
    if (m_Host) engine::Object::DestroyImmediate(m_Host->sceneObject());
}

void AccountServer::SetServiceSettings(std::function<std::string()> domain, std::function<bool()> isMainland) {
    m_Domain = std::move(domain);
    m_IsMainland = std::move(isMainland);
}

void AccountServer::AddCurrentUserDataListener(ICurrentUserDataListener* listener) {
    if (listener == nullptr) return;
    for (auto* existing : currentUserListener)
        if (existing == listener) return;
    currentUserListener.push_back(listener);
}

std::string AccountServer::getCurrentUserUrl() const {
    return m_Domain() + (m_IsMainland() ? "/api/user-profile/v1/rest/current/user/info"
                                        : "/api/management-user/v1/rest/user-proxy/current/user");
}

std::string AccountServer::getUserDataUrl() const {
    return m_Domain() + (m_IsMainland() ? "/api/user-profile/v1/rest/user/iphone"
                                        : "/api/management-user/v1/rest/user-proxy/user/query");
}

std::string AccountServer::EscapeQueryValue(const std::string& value) { return intake::PercentEncode(value); }

engine::Ref<engine::Behaviour> AccountServer::RoutineHost() {
    if (!m_Host) {
        auto object = engine::SceneObject::Create("AccountServerRoutines");
        engine::Object::DontDestroyOnLoad(object);
        m_Host = object->AddComponent<AccountRequestHost>();
    }
    return m_Host;
}

void AccountServer::GetCurrentUserData(CurrentUserCallback callback) {
    RoutineHost()->StartCoroutine(AsyncGetCurrentUserData(std::move(callback)));
}

void AccountServer::GetUserData(const std::string& condition, UserDataCallback callback) {
    RoutineHost()->StartCoroutine(AsyncGetUserData(condition, std::move(callback)));
}

engine::Routine AccountServer::AsyncGetCurrentUserData(CurrentUserCallback callback) {
    const bool mainland = m_IsMainland();
    auto request = engine::WebRequest::Get(getCurrentUserUrl());
    request->SetRequestHeader("Authorization", "Bearer " + m_Token());
    co_await request->SendWebRequest();

    AccountUserDataPtr answer;
    if (request->result() != engine::WebRequest::Result::Success) {
        ZVLogger::Error(std::string("[AccountManager] error:") + request->error());
    } else {
        try {
            const auto body = intake::ParseJson(BodyOf(*request));
            if (mainland) {
                // The record is the answer whatever "success" says.
                answer = AgoraHttpsPostData<AccountUserDataPtr>::Parse(body, ReadAuthing).data.value_or(nullptr);
            } else {
                auto envelope = AgoraHttpsPostData<AccountUserDataPtr>::Parse(body, FromAuth0Self);
                if (!envelope.data) throw std::invalid_argument("answer lacks its data object");
                answer = *envelope.data;
            }
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[AccountManager] DeserializeObject current userInfo error!") + error.what());
            answer = nullptr;
        }
    }
    if (callback) callback(answer);
    for (std::size_t i = 0; i < currentUserListener.size(); ++i) currentUserListener[i]->GetCurrentUserDataCallback(answer);
}

engine::Routine AccountServer::AsyncGetUserData(std::string condition, UserDataCallback callback) {
    const bool mainland = m_IsMainland();
    const std::string url = getUserDataUrl();
    std::unique_ptr<engine::WebRequest> request;
    if (mainland) {
        request = engine::WebRequest::Get(url + "?phone=" + EscapeQueryValue(condition));
    } else {
        request = engine::WebRequest::Post(url, nlohmann::json{{"condition", condition}}.dump(), "application/json");
    }
    request->SetRequestHeader("Authorization", "Bearer " + m_Token());
    co_await request->SendWebRequest();

    AccountUserDataPtr answer;
    if (request->result() != engine::WebRequest::Result::Success) {
        ZVLogger::Error("[AccountManager] AsyncGetUserData:" + url + request->error() + " code:" +
                        std::to_string(request->responseCode()));
    } else {
        try {
            const auto body = intake::ParseJson(BodyOf(*request));
            if (mainland) {
                auto envelope = AgoraHttpsPostData<AccountUserDataPtr>::Parse(body, ReadAuthing);
                if (envelope.success) answer = envelope.data.value_or(nullptr);
            } else {
                auto envelope = AgoraHttpsPostData<nlohmann::json>::Parse(body, [](const nlohmann::json& v) { return v; });
                if (envelope.success && envelope.data && envelope.data->is_array() && !envelope.data->empty())
                    answer = FromAuth0Self(envelope.data->front());
            }
        } catch (const std::exception& error) {
            ZVLogger::Error(std::string("[AccountManager] AsyncGetUserData: ") + error.what());
            answer = nullptr;
        }
        ZVLogger::Info(std::string("[AccountManager] userData == null!") + (answer ? "False" : "True"));
    }
    if (callback) callback(condition, answer);
}

}  // namespace dirudu
