#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/account/AccountUserData.h"
#include "framework/account/ICurrentUserDataListener.h"

namespace dirudu {

// Asks the maker's account service for the signed-in user's profile and looks other users up
// by phone number or e-mail address. The service form (mainland or overseas) is chosen on every
// request; every request carries "Authorization: Bearer " + the token, which is never logged.
class AccountServer {
public:
    using CurrentUserCallback = std::function<void(AccountUserDataPtr)>;
    using UserDataCallback = std::function<void(const std::string& condition, AccountUserDataPtr user)>;

    // token answers the account manager's access token at the time of each request.
    explicit AccountServer(std::function<std::string()> token);
    ~AccountServer();
    AccountServer(const AccountServer&) = delete;
    AccountServer& operator=(const AccountServer&) = delete;

    // Where the service's domain and form come from: the shared settings unless replaced.
    void SetServiceSettings(std::function<std::string()> domain, std::function<bool()> isMainland);

    void AddCurrentUserDataListener(ICurrentUserDataListener* listener);
    std::string getCurrentUserUrl() const;
    std::string getUserDataUrl() const;

    void GetCurrentUserData(CurrentUserCallback callback);
    void GetUserData(const std::string& condition, UserDataCallback callback);

    // Percent-encodes a query value (everything but unreserved characters).
    static std::string EscapeQueryValue(const std::string& value);

    std::vector<ICurrentUserDataListener*> currentUserListener;

private:
    engine::Routine AsyncGetCurrentUserData(CurrentUserCallback callback);
    engine::Routine AsyncGetUserData(std::string condition, UserDataCallback callback);
    engine::Ref<engine::Behaviour> RoutineHost();

    std::function<std::string()> m_Token;
    std::function<std::string()> m_Domain;
    std::function<bool()> m_IsMainland;
    engine::Ref<engine::Behaviour> m_Host;
};

}  // namespace dirudu
