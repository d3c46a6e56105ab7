#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dirudu {

// An account the services answer: the bearer token a phone signs in with and the user it names.
struct AccountToken {
    std::string UserId;
    std::string Token;
};

// The accounts of a "userId=token;userId=token" list (DIRUDU_ACCOUNT_TOKENS), which keeps tokens out
// of a command line any user can read. Nothing for a list with an empty or malformed entry, so a
// typing slip is refused instead of leaving an account out unseen.
std::optional<std::vector<AccountToken>> ParseAccountTokens(std::string_view list);

}  // namespace dirudu
