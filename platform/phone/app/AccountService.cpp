#include "phone/app/AccountService.h"

#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "intake/JsonDepth.h"
#include "phone/Phone.h"
#include "phone/app/FileUtil.h"
#include "phone/content/CompanionSettings.h"
#include "phone/os/Looper.h"

namespace phone {

AccountService::AccountService(Phone& phone, const std::filesystem::path& accountFile, std::string givenToken)
    : m_Phone(phone), m_GivenToken(std::move(givenToken)) {
  if (auto text = ReadFile(accountFile)) {
    try {
      auto j = intake::ParseJson(*text);
      m_UserId = j.value("userId", "");
      m_Email = j.value("email", "");
      m_Portrait = j.value("portrait", "");
      m_AcceptLogin = j.value("acceptLogin", true);
    } catch (const std::exception& e) {
      phone.Log().E("AccountManager", "bad account data " + accountFile.string() + ": " + e.what());
    }
  }
}

void AccountService::InitService() {
  std::lock_guard lock(m_Mutex);
  m_Running = true;
}

void AccountService::DestroyService() {
  std::lock_guard lock(m_Mutex);
  m_Running = false;
}

bool AccountService::Running() const {
  std::lock_guard lock(m_Mutex);
  return m_Running;
}

std::string AccountService::Token() {
  std::lock_guard lock(m_Mutex);
  if (m_Token.empty() && !m_GivenToken.empty()) m_Token = m_GivenToken;
  if (m_Token.empty()) {
    std::random_device random;
    static const char* kHex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) m_Token += kHex[random() % 16];
  }
  return m_Token;
}

void AccountService::SignOut() {
  m_Phone.Companion().Set("userId", "");
  std::lock_guard lock(m_Mutex);
  m_Token.clear();
}

void AccountService::GetUserToken(JavaObject listener) {
  m_Phone.BinderLooper().Post([this, listener] {
    if (!Running()) {
      m_Phone.CallBack(listener, "onFailure", {"account service not started", std::int32_t(1)}, "AccountManager");
      return;
    }
    auto user = m_Phone.Companion().Get("userId");
    if (!user || user->empty()) {
      m_Phone.CallBack(listener, "onFailure", {"no user signed in", std::int32_t(401)}, "AccountManager");
      return;
    }
    m_Phone.Log().I("AccountManager", "token issued for " + *user);
    m_Phone.CallBack(listener, "onSuccess", {Token()}, "AccountManager");
  });
}

void AccountService::ToLogin(JavaObject callback) {
  m_Phone.MainLooper().Post([this, callback] {
    std::string userId, email, portrait;
    bool accept;
    {
      std::lock_guard lock(m_Mutex);
      userId = m_UserId;
      email = m_Email;
      portrait = m_Portrait;
      accept = m_AcceptLogin && !m_UserId.empty();
    }
    if (accept) {
      m_Phone.Companion().Set("userId", userId);
      m_Phone.Companion().Set("email", email);
      m_Phone.Companion().Set("portrait", portrait);
      m_Phone.Log().I("AccountManager", "signed in " + userId);
    } else {
      m_Phone.Log().I("AccountManager", "sign-in closed without a user");
    }
    m_Phone.BinderLooper().Post([this, callback] { m_Phone.CallBack(callback, "onLoginCallback", {}, "AccountManager"); });
  });
}

}  // namespace phone
