/*
 * Asks the sign-in server for tokens and signatures, queries who is in a channel, and caches user
 * profiles by address. The public calls check what they must and start a routine, which sends the
 * request, parses the reply and answers through the callback; one overload of the channel query
 * blocks instead. Parsing helpers throw on values of the wrong type, and the callers turn that
 * into their ordinary failure answer. The profile map is the state shared between calls, and it is
 * emptied when the run number changes.
 */
#include "apps/share/engine/AgoraServer.h"

#include <exception>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/singleton/SingletonSupport.h"
#include "framework/account/AccountManager.h"
#include "framework/account/AgoraHttpsPostData.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "intake/TextCodes.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

constexpr const char* kUserListPath = "/dev/v1/channel/user/";

// A request without a download handler gives an empty body, so callers need no null check of their
// own.
std::string BodyOf(const engine::WebRequest& request) {
    auto* handler = request.downloadHandler();
    return handler ? handler->text() : std::string();
}

// A missing key and a null both become an empty string, which the token and signature routines
// report as failure. A value of another type throws, and those routines log it as an unreadable
// reply.
std::string StringOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// The reply as it may be logged: the secret member of its data taken out.
std::string WithoutSecret(const std::string& body, const char* secret) {
    // Works on a parsed copy: the caller's body keeps the secret, which it still has to read after
    // logging. Text that does not parse cannot have one member taken out, so only its size is
    // given; a 20-byte error page is logged as "<20 bytes that are no JSON>".
    nlohmann::json reply = intake::TryParseJson(body);
    if (reply.is_discarded()) return "<" + std::to_string(body.size()) + " bytes that are no JSON>";
    if (reply.is_object())
        if (auto data = reply.find("data"); data != reply.end() && data->is_object()) data->erase(secret);
    return reply.dump();
}

}  // namespace

AgoraChannelUserHttpsBack AgoraChannelUserHttpsBack::FromJson(const nlohmann::json& body) {
    // Thrown as the same nlohmann type error that a failed get raises, so a wrong shape and a
    // wrong value reach the callers' handlers alike.
    if (!body.is_object()) throw nlohmann::json::type_error::create(302, "answer is not an object", &body);
    AgoraChannelUserHttpsBack reply;
    if (auto it = body.find("success"); it != body.end() && !it->is_null()) reply.success = it->get<bool>();
    auto data = body.find("data");
    // An answer without data is still a valid reply: success keeps what was read and the channel
    // counts as not existing.
    if (data == body.end() || data->is_null()) return reply;
    if (!data->is_object()) throw nlohmann::json::type_error::create(302, "data is not an object", &*data);
    if (auto it = data->find("channel_exist"); it != data->end() && !it->is_null()) reply.data.channel_exist = it->get<bool>();
    if (auto it = data->find("mode"); it != data->end() && !it->is_null()) reply.data.mode = it->get<int>();
    if (auto it = data->find("total"); it != data->end() && !it->is_null()) reply.data.total = it->get<int>();
    // The fields are read independently and not checked against each other.
    // {"success":true,"data":{"total":2}} gives total 2 with channel_exist false and an empty
    // users list.
    if (auto it = data->find("users"); it != data->end() && !it->is_null())
        reply.data.users = it->get<std::vector<std::string>>();
    return reply;
}

void InvitationUserData::ToJson(nlohmann::ordered_json& out) const {
    // Discards whatever the caller's value held before; the ordered type then keeps email ahead of
    // userId in the written text.
    out = nlohmann::ordered_json::object();
    out["email"] = email;
    out["userId"] = userId;
}

// Drops profiles cached in an earlier run. It has to come before each use of the map: with m_Run
// at 1 and the current run at 2, the first call clears the map and stores 2, and later calls in
// that run leave it alone. A current run of 0 changes nothing.
void AgoraServer::SyncRun() {
    const std::uint64_t run = singleton_detail::CurrentRun();
    if (run == 0 || run == m_Run) return;
    m_Run = run;
    m_AllEmailUserDataDic.clear();
}

std::string AgoraServer::agoraTokenUrl() const { return SharedSettings::Domain() + "/api/thirdparty-sign/v1/rest/agora/sign"; }

std::string AgoraServer::imTokenUrl() const { return SharedSettings::Domain() + "/api/thirdparty-sign/v1/rest/im/sign"; }

// The loopback services answer the video service's REST interface on the maker's host.
std::string AgoraServer::UserListUrl(const std::string& appid, const std::string& channelName) const {
    return SharedSettings::Domain() + kUserListPath + intake::PercentEncode(appid) + "/" + intake::PercentEncode(channelName);
}

std::string AgoraServer::GetCredential() const {
    // This is the plain user:password form of HTTP Basic; the channel queries apply Base64 when
    // they build the header.
    return SharedSettings::AgoraCustomerKey() + ":" + SharedSettings::AgoraCustomerSecret();
}

// Compares bytes with the plain range, so the locale has no influence. "abcdefghij" passes;
// "abcdefghi" fails for its nine characters and "Abcdefghij" for its capital.
bool AgoraServer::IsValidChannelName(const std::string& channelName) {
    if (channelName.size() != 10) return false;
    for (char c : channelName)
        if (c < 'a' || c > 'z') return false;
    return true;
}

const std::map<std::string, AccountUserDataPtr>& AgoraServer::allEmailUserDataDic() {
    SyncRun();
    // The reference is to the live map, so profiles cached later show up in it and a change of run
    // empties it.
    return m_AllEmailUserDataDic;
}

void AgoraServer::GetAgoraJoinChannelToken(const std::string& authOToken, const std::string& channelName,
                                           TokenCallback callback) {
    // A refused name is answered on the caller's own stack, before this method returns. Callers
    // must be ready for the callback to run that early.
    if (!IsValidChannelName(channelName)) {
        ZVDebugger::Error("[share] AsyncGetAgoraJoinChannelToken: refused channel name of " +
                          std::to_string(channelName.size()) + " characters");
        if (callback) callback({}, {});
        return;
    }
    AsyncCoroutineRunner::Run(AsyncGetAgoraJoinChannelToken(authOToken, channelName, std::move(callback)));
}

// The strings are taken by value because the routine outlives the call that started it: references
// to the caller's strings could dangle once it is suspended at co_await.
engine::Routine AgoraServer::AsyncGetAgoraJoinChannelToken(std::string authOToken, std::string channelName,
                                                           TokenCallback callback) {
    // The inner pair with a string key makes nlohmann build an object, so the body reads
    // {"channelName":"abcdefghij"} for that name.
    auto request = engine::WebRequest::Post(agoraTokenUrl(), nlohmann::json{{"channelName", channelName}}.dump(),
                                            "application/json");
    request->SetRequestHeader("Authorization", "Bearer " + authOToken);
    co_await request->SendWebRequest();

    if (request->result() != engine::WebRequest::Result::Success) {
        ZVDebugger::Error(std::string("[share] AsyncGetAgoraJoinChannelToken:") + request->error() +
                          " code:" + std::to_string(request->responseCode()));
        if (callback) callback({}, {});
        co_return;
    }
    const std::string body = BodyOf(*request);
    ZVDebugger::Info("[share] token:" + WithoutSecret(body, "agoraToken"));
    // Stays empty if the reply is unreadable, reports no success, has no data or carries no token,
    // so the single check at the end covers all these cases.
    std::string token;
    try {
        const auto reply = AgoraHttpsPostData<AgoraHttpsChannelTokenData>::Parse(
            intake::ParseJson(body), [](const nlohmann::json& data) {
                if (!data.is_object()) throw nlohmann::json::type_error::create(302, "data is not an object", &data);
                return AgoraHttpsChannelTokenData{StringOf(data, "expireAt"), StringOf(data, "agoraToken")};
            });
        if (reply.success && reply.data) token = reply.data->agoraToken;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[share] AsyncGetAgoraJoinChannelToken: unreadable reply: ") + error.what());
    }
    // The callback runs outside the try block, so an exception of its own is not logged as an
    // unreadable reply.
    if (!callback) co_return;
    if (token.empty())
        callback({}, {});
    else
        callback(channelName, token);
}

void AgoraServer::GetLoginIMSig(const std::string& auth0Token, SigCallback callback) {
    AsyncCoroutineRunner::Run(AsyncGetLoginIMSig(auth0Token, std::move(callback)));
}

engine::Routine AgoraServer::AsyncGetLoginIMSig(std::string auth0Token, SigCallback callback) {
    const std::string url = imTokenUrl();
    // The body is empty: the bearer token is the only part of this request that differs between
    // users.
    auto request = engine::WebRequest::Post(url, std::string(), "application/json");
    request->SetRequestHeader("Authorization", "Bearer " + auth0Token);
    co_await request->SendWebRequest();

    if (request->result() != engine::WebRequest::Result::Success) {
        ZVDebugger::Error(std::string("[share] AsyncGetLoginIMSig:") + request->error() +
                          " code:" + std::to_string(request->responseCode()) + "  url" + url);
        if (callback) callback({});
        co_return;
    }
    const std::string body = BodyOf(*request);
    ZVDebugger::Info("[share] token:" + WithoutSecret(body, "userSig"));
    // As with the channel token, every way of not getting a signature leaves this empty, and the
    // one callback at the end passes that on as the failure.
    std::string signature;
    try {
        const auto reply = AgoraHttpsPostData<IMHttpsSigData>::Parse(intake::ParseJson(body), [](const nlohmann::json& data) {
            if (!data.is_object()) throw nlohmann::json::type_error::create(302, "data is not an object", &data);
            return IMHttpsSigData{StringOf(data, "userSig"), StringOf(data, "expireAt")};
        });
        if (reply.success && reply.data) signature = reply.data->userSig;
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[share] AsyncGetLoginIMSig: unreadable reply: ") + error.what());
    }
    if (callback) callback(signature);
}

void AgoraServer::ExistChannel(const std::string& appid, const std::string& channelName, ExistCallback callback) {
    if (!IsValidChannelName(channelName)) {
        ZVDebugger::Error("[share] AsyncExistChannel: refused channel name of " + std::to_string(channelName.size()) +
                          " characters");
        if (callback) callback({}, std::nullopt);
        return;
    }
    AsyncCoroutineRunner::Run(AsyncExistChannel(appid, channelName, std::move(callback)));
}

engine::Routine AgoraServer::AsyncExistChannel(std::string appid, std::string channelName, ExistCallback callback) {
    auto request = engine::WebRequest::Get(UserListUrl(appid, channelName));
    request->SetRequestHeader("Authorization", "Basic " + intake::Base64(GetCredential()));
    co_await request->SendWebRequest();

    if (request->result() != engine::WebRequest::Result::Success) {
        ZVDebugger::Error(std::string("[share] AsyncExistChannel error:") + request->error() +
                          " code:" + std::to_string(request->responseCode()));
        if (callback) callback({}, std::nullopt);
        co_return;
    }
    const std::string body = BodyOf(*request);
    ZVDebugger::Info("[share] " + body);
    // Being optional, this tells an unreadable reply (none) from a readable one that reports no
    // success. The latter is handed on, so the callback has to look at success itself.
    std::optional<AgoraChannelUserHttpsBack> reply;
    try {
        reply = AgoraChannelUserHttpsBack::FromJson(intake::ParseJson(body));
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[share] AsyncExistChannel error: unreadable reply: ") + error.what());
    }
    if (!callback) co_return;
    if (reply)
        callback(channelName, reply);
    else
        callback({}, std::nullopt);
}

bool AgoraServer::ExistChannel(const std::string& appid, const std::string& senderId, const std::string& channelName,
                               const SyncExistCallback& callback) {
    if (!IsValidChannelName(channelName)) {
        ZVDebugger::Error("[share] ExistChannel: refused channel name of " + std::to_string(channelName.size()) +
                          " characters");
        return false;
    }
    auto request = engine::WebRequest::Get(UserListUrl(appid, channelName));
    request->AddRequestHeader("Authorization", "Basic " + intake::Base64(GetCredential()));
    request->SetRequestHeader("Content-Type", "application/json");
    // A blocked main thread stops the frames: never wait for a silent service.
    request->SetTimeout(kSyncQueryTimeoutSeconds);
    request->SendAndWait();
    // A REST refusal still carries a reply to hand on; only a transport failure fails the call.
    if (request->result() == engine::WebRequest::Result::ConnectionError ||
        request->result() == engine::WebRequest::Result::DataProcessingError) {
        ZVDebugger::Error(std::string("[share] ExistChannel error:") + request->error() +
                          " state:" + engine::WebRequest::StateName(request->state()));
        return false;
    }
    AgoraChannelUserHttpsBack reply;
    try {
        reply = AgoraChannelUserHttpsBack::FromJson(intake::ParseJson(BodyOf(*request)));
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[share] ExistChannel error: unreadable reply: ") + error.what());
        return false;
    }
    // Runs before this method returns, with senderId passed through unchanged so the caller can
    // tell whom to answer. True means that a reply was read, not that the reply reports success.
    if (callback) callback(senderId, reply);
    return true;
}

// Synchronises first, so a profile that arrives after a change of run goes into the fresh map. A
// null profile is not stored, so the next look-up of that address asks again. An existing entry is
// replaced.
void AgoraServer::Cache(const AccountUserDataPtr& profile, const std::string& key) {
    SyncRun();
    if (profile) m_AllEmailUserDataDic[key] = profile;
}

void AgoraServer::GetCurrentUserData(ProfileCallback callback) {
    AccountManager& accounts = AccountManager::Instance();
    auto answer = [this, callback](AccountUserDataPtr profile) {
        if (profile) Cache(profile, profile->Account());
        if (callback) callback(profile);
    };
    // With a profile held, the callback runs before this method returns and no listener is added;
    // the listener is registered only when there is none yet.
    if (AccountUserDataPtr held = accounts.accountUserData()) {
        answer(held);
        return;
    }
    accounts.AddUserDataListener(AccountManager::UserDataCallback(answer));
}

void AgoraServer::GetUserData(const std::string& emailAddress, UserDataCallback callback) {
    // Without this, the search below could find a profile cached in an earlier run.
    SyncRun();
    if (auto cached = m_AllEmailUserDataDic.find(emailAddress); cached != m_AllEmailUserDataDic.end()) {
        if (callback) callback(emailAddress, cached->second);
        return;
    }
    // The result is stored under the address the manager reports back, and the callback also runs
    // when the profile is null, so it must check for that.
    AccountManager::Instance().GetUserData(emailAddress, [this, callback](const std::string& condition,
                                                                          AccountUserDataPtr profile) {
        Cache(profile, condition);
        if (callback) callback(condition, profile);
    });
}

}  // namespace dirudu
