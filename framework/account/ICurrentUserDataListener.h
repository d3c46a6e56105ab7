#pragma once

#include "framework/account/AccountUserData.h"

namespace dirudu {

// Told of every answer to a current-user request; nullptr when it gave no profile.
class ICurrentUserDataListener {
public:
    virtual ~ICurrentUserDataListener() = default;
    virtual void GetCurrentUserDataCallback(AccountUserDataPtr userData) = 0;
};

}  // namespace dirudu
