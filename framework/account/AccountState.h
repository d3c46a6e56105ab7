#pragma once

#include <cstdint>

namespace dirudu {

enum class AccountState : std::int32_t {
    None = 0,
    NoLogin = 1,
    Logined = 2,
    PullToken = 3,
    GetTokenFail = 4,
    GetTokenSuc = 5,
    PullUserData = 6,
    UserDataFail = 7,
    UserDataSuc = 8,
};

const char* AccountStateName(AccountState state);

}  // namespace dirudu
