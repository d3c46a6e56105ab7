#include "framework/account/AccountManager.h"

#include "foundation/logging/ZVLogger.h"
#include "framework/settings/SharedSettings.h"

namespace dirudu {

const char* AccountStateName(AccountState state) {
    switch (state) {
        case AccountState::None: return "None";
        case AccountState::NoLogin: return "NoLogin";
        case AccountState::Logined: return "Logined";
        case AccountState::PullToken: return "PullToken";
        case AccountState::GetTokenFail: return "GetTokenFail";
        case AccountState::GetTokenSuc: return "GetTokenSuc";
        case AccountState::PullUserData: return "PullUserData";
        case AccountState::UserDataFail: return "UserDataFail";
        case AccountState::UserDataSuc: return "UserDataSuc";
    }
    return "Unknown";
}

AccountManager::AccountManager()
    : m_AccountServer([this] { return m_Token; }),
      m_UserId([] { return SharedSettings::Auth0UserId(); }),
      m_ForceRead([] { SharedSettings::ForceRead(); }) {}

AccountManager::~AccountManager() = default;

void AccountManager::SetUserIdSource(std::function<std::string()> userId, std::function<void()> forceRead) {
    m_UserId = std::move(userId);
    m_ForceRead = std::move(forceRead);
}

std::string AccountManager::UserId() const { return m_UserId ? m_UserId() : std::string(); }
bool AccountManager::IsLogined() const { return !UserId().empty(); }

void AccountManager::Init() {
    ZVLogger::Info("[AccountManager] Init : IsLogined={0}, uid={1}", IsLogined(), UserId());
    m_NativeManager.Init();
    m_NativeManager.AddTokenListener(this);
    m_NativeManager.AddLoginListener(this);
    m_AccountServer.AddCurrentUserDataListener(this);
    m_AccountState = IsLogined() ? AccountState::Logined : AccountState::NoLogin;
    CheckAccountState();
}

void AccountManager::CheckAccountState() {
    while (true) {
        ZVLogger::Info(std::string("[AccountManager] CheckAccountState m_AccountState = ") +
                       AccountStateName(m_AccountState));
        switch (m_AccountState) {
            case AccountState::None:
                m_AccountState = IsLogined() ? AccountState::Logined : AccountState::NoLogin;
                continue;
            case AccountState::NoLogin:
                ZVLogger::Info(std::string("[AccountManager] m_AccountState = ") + AccountStateName(m_AccountState));
                return;
            case AccountState::Logined:
            case AccountState::GetTokenFail:
                GetTokenAync(TokenCallback(this, &AccountManager::OnTokenAnswer));
                return;
            case AccountState::UserDataFail:
                GetCurrentUserData(nullptr);
                return;
            default:
                return;
        }
    }
}

void AccountManager::OnTokenAnswer(bool ok, std::string token) {
    if (!ok) {
        ZVLogger::Info("[AccountManager] getToken fail!");
        return;
    }
    m_Token = token;
    if (!mAccountUserData && !token.empty()) GetCurrentUserData(nullptr);
}

void AccountManager::GetTokenAync(const TokenCallback& callback) {
    ZVLogger::Info("[AccountManager] GetTokenAync : IsLogined={0}, uid={1}", IsLogined(), UserId());
    if (!m_Token.empty()) {
        m_AccountState = AccountState::GetTokenSuc;
        if (callback) callback(true, m_Token);
        return;
    }
    if (!IsLogined()) {
        m_AccountState = AccountState::NoLogin;
        if (callback) callback(false, std::string());
        return;
    }
    m_OnGetTokenOneTime.Add(callback);
    if (m_AccountState != AccountState::PullToken) {
        m_AccountState = AccountState::PullToken;
        m_NativeManager.GetToken();
    }
}

void AccountManager::onSuccess(const std::string& token) {
    m_AccountState = AccountState::GetTokenSuc;
    ZVLogger::Info("[AccountManager] onSuccess: token received");
    m_Token = token;
    m_OnGetTokenOneTime.RaiseOnce(true, token);
    m_OnTokenChange.Raise(true, token);
}

void AccountManager::onFailure(const std::string& msg, int errorCode) {
    m_AccountState = AccountState::GetTokenFail;
    ZVLogger::Error("[AccountManager] onFailure: errorCode={0}, msg={1}", errorCode, msg);
    m_OnGetTokenOneTime.RaiseOnce(false, std::string());
    m_OnTokenChange.Raise(false, std::string());
}

void AccountManager::GetCurrentUserData(const UserDataCallback& callback) {
    if (m_AccountState == AccountState::GetTokenSuc || m_AccountState == AccountState::UserDataFail) {
        m_AccountState = AccountState::PullUserData;
        if (!m_Token.empty()) {
            UserDataCallback held = callback;
            m_AccountServer.GetCurrentUserData([held](AccountUserDataPtr user) {
                if (held) held(user);
            });
        }
        return;
    }
    m_AccountState = AccountState::UserDataFail;
    if (callback) callback(nullptr);
}

void AccountManager::GetCurrentUserDataCallback(AccountUserDataPtr userData) {
    if (userData) {
        mAccountUserData = userData;
        m_AccountState = AccountState::UserDataSuc;
    } else {
        m_AccountState = AccountState::UserDataFail;
    }
    m_OnUserDataChange.Raise(userData);
}

void AccountManager::GetUserData(const std::string& condition, AccountServer::UserDataCallback callback) {
    if (!condition.empty() && !m_Token.empty()) {
        m_AccountServer.GetUserData(condition, std::move(callback));
        return;
    }
    if (callback) callback(condition, nullptr);
}

void AccountManager::Login(const LoginCallback& callback) {
    ZVLogger::Info("[AccountManager] Login : IsLogined={0}, uid={1}", IsLogined(), UserId());
    if (IsLogined()) {
        if (callback) callback(true);
        return;
    }
    m_OnLoginOneTime.Add(callback, false);
    m_NativeManager.Login();
}

void AccountManager::onLoginCallback() {
    ZVLogger::Info("[AccountManager] onLoginCallback: IsLogined={0}, uid={1}", IsLogined(), UserId());
    if (!IsLogined()) {
        if (m_ForceRead) m_ForceRead();
        ZVLogger::Info("[AccountManager] onLoginCallback ForceRead finish: IsLogined={0}, uid={1}", IsLogined(),
                       UserId());
    }
    m_OnLoginOneTime.RaiseOnce(IsLogined());
}

void AccountManager::OnUserChanged() {
    ZVLogger::Info("[AccountManager] OnUserChanged : IsLogined={0}, uid={1}", IsLogined(), UserId());
    m_Token.clear();
    mAccountUserData = nullptr;
    m_AccountState = AccountState::None;
    CheckAccountState();
}

void AccountManager::Release() {
    ZVLogger::Info("[AccountManager] Release");
    m_NativeManager.Release();
}

void AccountManager::Reset() {
    m_Token.clear();
    mAccountUserData = nullptr;
    m_AccountState = AccountState::None;
}

void AccountManager::AddTokenListener(const TokenCallback& callback) { m_OnTokenChange.Add(callback); }
void AccountManager::RemoveTokenListener(const TokenCallback& callback) { m_OnTokenChange.Remove(callback); }
void AccountManager::AddUserDataListener(const UserDataCallback& callback) { m_OnUserDataChange.Add(callback); }
void AccountManager::RemoveUserDataListener(const UserDataCallback& callback) { m_OnUserDataChange.Remove(callback); }

}  // namespace dirudu
