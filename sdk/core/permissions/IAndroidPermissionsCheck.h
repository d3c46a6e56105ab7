#pragma once

#include <memory>
#include <string>

#include "sdk/core/permissions/AndroidPermissionsRequestResult.h"
#include "sdk/core/threading/AsyncTask.h"

namespace dirudu {

// Asks Android for one runtime permission; the task completes with the outcome, or is null when
// a request is already open.
class IAndroidPermissionsCheck {
public:
    virtual ~IAndroidPermissionsCheck() = default;
    virtual std::shared_ptr<AsyncTask<AndroidPermissionsRequestResult>> RequestAndroidPermission(
        const std::string& permissionName) = 0;
};

}  // namespace dirudu
