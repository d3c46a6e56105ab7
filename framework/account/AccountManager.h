#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/account/AccountEvent.h"
#include "framework/account/AccountServer.h"
#include "framework/account/AccountState.h"
#include "framework/account/AccountUserData.h"
#include "framework/account/IAccountResultListener.h"
#include "framework/account/ICurrentUserDataListener.h"
#include "framework/account/NativeAccountManagerAdapter.h"
#include "sdk/core/SingleTon.h"

namespace dirudu {

// The user of the companion application in the home space: signed in or not, the access token
// (asked of the Android side, never logged) and the profile (asked of the account server).
// State changes and callbacks run on the main thread; subscribing is safe from any thread.
class AccountManager : public SingleTon<AccountManager>,
                       public IAccountResultListener,
                       public IAccountLoginCallback,
                       public ICurrentUserDataListener {
public:
    using TokenCallback = Delegate<void(bool, std::string)>;
    using UserDataCallback = Delegate<void(AccountUserDataPtr)>;
    using LoginCallback = Delegate<void(bool)>;

    AccountManager();
    ~AccountManager() override;

    void Init();
    bool IsLogined() const;
    const std::string& accessToken() const { return m_Token; }
    AccountUserDataPtr accountUserData() const { return mAccountUserData; }
    AccountState accountState() const { return m_AccountState; }

    void CheckAccountState();
    void GetTokenAync(const TokenCallback& callback);
    void GetCurrentUserData(const UserDataCallback& callback);
    void GetUserData(const std::string& condition, AccountServer::UserDataCallback callback);
    void Login(const LoginCallback& callback);
    // The signed-in user changed or signed out: the previous user's token and profile are
    // forgotten and the state restarts from the login flag, asking for the new user's token.
    void OnUserChanged();
    void Release();
    // Forgets the user's token, profile and state, as at process start, keeping its sources and
    // listeners: for test fixtures that sign in anew in one process.
    void Reset();

    void AddTokenListener(const TokenCallback& callback);
    void RemoveTokenListener(const TokenCallback& callback);
    void AddUserDataListener(const UserDataCallback& callback);
    void RemoveUserDataListener(const UserDataCallback& callback);
    template <class... A>
    static bool IsEventHandlerRegistered(const AccountEvent<A...>& list, const Delegate<void(A...)>& callback) {
        return !list.Empty() && list.Contains(callback);
    }

    void onSuccess(const std::string& token) override;
    void onFailure(const std::string& msg, int errorCode) override;
    void onLoginCallback() override;
    void GetCurrentUserDataCallback(AccountUserDataPtr userData) override;

    // Where the sign-in state comes from: the shared settings' user id unless replaced, and the
    // re-read of those settings after the sign-in screen.
    void SetUserIdSource(std::function<std::string()> userId, std::function<void()> forceRead);

    AccountServer& accountServer() { return m_AccountServer; }
    NativeAccountManagerAdapter& nativeManager() { return m_NativeManager; }

    AccountEvent<bool, std::string> m_OnTokenChange;
    AccountEvent<AccountUserDataPtr> m_OnUserDataChange;
    AccountEvent<bool, std::string> m_OnGetTokenOneTime;
    AccountEvent<bool> m_OnLoginOneTime;
    AccountEvent<std::string, AccountUserDataPtr> m_OnGetUserDataOneTime;

private:
    void OnTokenAnswer(bool ok, std::string token);
    std::string UserId() const;

    AccountUserDataPtr mAccountUserData;
    std::string m_Token;
    AccountState m_AccountState = AccountState::None;
    NativeAccountManagerAdapter m_NativeManager;
    AccountServer m_AccountServer;
    std::function<std::string()> m_UserId;
    std::function<void()> m_ForceRead;
};

}  // namespace dirudu
