#pragma once
// The companion application's account service: hands out the signed-in user's access token and runs the
// sign-in screen with the phone's account data (account.json of the default phone).
#include <filesystem>
#include <mutex>
#include <string>

#include "phone/JavaObject.h"

namespace phone {

class Phone;

class AccountService {
 public:
  // A non-empty givenToken is the account's token on every sign-in (one the services were told of);
  // otherwise each sign-in draws a random one.
  AccountService(Phone& phone, const std::filesystem::path& accountFile, std::string givenToken = {});

  void InitService();
  void DestroyService();
  bool Running() const;

  // Answers on a binder thread: onSuccess(token) while a user is signed in (the companion settings row
  // "userId" is not empty), onFailure(message, code) otherwise.
  void GetUserToken(JavaObject listener);
  // The sign-in screen: signs the account in (when the account data allows it), writes the user rows of
  // the companion settings, then calls onLoginCallback() on a binder thread.
  void ToLogin(JavaObject callback);

  // The token of this sign-in (given or made on first use; never logged).
  std::string Token();
  void SignOut();

 private:
  Phone& m_Phone;
  mutable std::mutex m_Mutex;
  bool m_Running = false;
  const std::string m_GivenToken;
  std::string m_Token;
  std::string m_UserId;
  std::string m_Email;
  std::string m_Portrait;
  bool m_AcceptLogin = true;
};

}  // namespace phone
