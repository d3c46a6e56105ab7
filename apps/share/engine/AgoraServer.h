#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/Routine.h"
#include "framework/account/AccountUserData.h"
#include "sdk/core/SingleTon.h"

namespace dirudu {

// The channel token of the sign-in server.
struct AgoraHttpsChannelTokenData {
    std::string expireAt;
    std::string agoraToken;
};

// The messaging signature of the sign-in server.
struct IMHttpsSigData {
    std::string userSig;
    std::string expireAt;
};

// Who is in a channel, as the video service's REST interface tells it.
struct AgoraHttpsChannleUser {
    bool channel_exist = false;
    int mode = 0;
    int total = 0;
    std::vector<std::string> users;
};

struct AgoraChannelUserHttpsBack {
    bool success = false;
    AgoraHttpsChannleUser data;

    // Missing keys keep their defaults; a value of the wrong type throws nlohmann's type error.
    static AgoraChannelUserHttpsBack FromJson(const nlohmann::json& body);
};

// One person a guest invites, sent to the channel owner as an element of a JSON array.
struct InvitationUserData {
    std::string email;
    std::string userId;

    void ToJson(nlohmann::ordered_json& out) const;
};

// The HTTP client of screen sharing: channel tokens and the messaging signature from the maker's
// sign-in server (bearer token), the video service's channel query (HTTP Basic with the REST key
// and secret of the shared settings), and profiles looked up by e-mail address, cached for the run.
// Requests run as routines of the shared runner and answer on the main thread; none is retried.
// Channel tokens, signatures and credentials are never logged. Channel names come from other
// users' signals, so only names of ten letters "a"-"z" are asked for; anything else is answered
// as a failure without a request.
class AgoraServer : public SingleTon<AgoraServer> {
public:
    // (channel name, token); both empty on any failure.
    using TokenCallback = std::function<void(const std::string& channelName, const std::string& token)>;
    // The signature; empty on any failure.
    using SigCallback = std::function<void(const std::string& signature)>;
    // (asked channel name, reply); ("", none) when the request failed.
    using ExistCallback =
        std::function<void(const std::string& channelName, const std::optional<AgoraChannelUserHttpsBack>& reply)>;
    using SyncExistCallback = std::function<void(const std::string& senderId, const AgoraChannelUserHttpsBack& reply)>;
    using ProfileCallback = std::function<void(AccountUserDataPtr profile)>;
    using UserDataCallback = std::function<void(const std::string& emailAddress, AccountUserDataPtr profile)>;

    // How long the synchronous channel query may hold the main thread.
    static constexpr double kSyncQueryTimeoutSeconds = 5.0;

    std::string agoraTokenUrl() const;
    std::string imTokenUrl() const;
    // The channel query's address for an application id and a channel, both percent-encoded.
    std::string UserListUrl(const std::string& appid, const std::string& channelName) const;
    // "key:secret" of the REST interface, from the shared settings.
    std::string GetCredential() const;
    static bool IsValidChannelName(const std::string& channelName);

    void GetAgoraJoinChannelToken(const std::string& authOToken, const std::string& channelName, TokenCallback callback);
    void GetLoginIMSig(const std::string& auth0Token, SigCallback callback);
    void ExistChannel(const std::string& appid, const std::string& channelName, ExistCallback callback);
    // The same query, holding the caller until the reply was read (at most
    // kSyncQueryTimeoutSeconds). False on a refused name or a transport failure or time-out; the
    // callback then does not run.
    bool ExistChannel(const std::string& appid, const std::string& senderId, const std::string& channelName,
                      const SyncExistCallback& callback);

    // The own profile from the account manager: at once when it holds one, and each time it
    // next reports one (the listener stays). Profiles are cached under their account.
    void GetCurrentUserData(ProfileCallback callback);
    // A cached profile at once; otherwise the account manager's look-up, whose non-null answer is cached.
    void GetUserData(const std::string& emailAddress, UserDataCallback callback);

    // The profiles looked up so far, by e-mail address.
    const std::map<std::string, AccountUserDataPtr>& allEmailUserDataDic();

private:
    engine::Routine AsyncGetAgoraJoinChannelToken(std::string authOToken, std::string channelName, TokenCallback callback);
    engine::Routine AsyncGetLoginIMSig(std::string auth0Token, SigCallback callback);
    engine::Routine AsyncExistChannel(std::string appid, std::string channelName, ExistCallback callback);
    void SyncRun();
    void Cache(const AccountUserDataPtr& profile, const std::string& key);

    std::map<std::string, AccountUserDataPtr> m_AllEmailUserDataDic;
    std::uint64_t m_Run = 0;
};

}  // namespace dirudu
