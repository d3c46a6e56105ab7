#include "sdk/core/permissions/AndroidPermissionsRequestResult.h"

#include <algorithm>

namespace dirudu {

bool AndroidPermissionsRequestResult::IsAllGranted() const {
    if (!PermissionNames || !GrantResults) return false;
    return std::all_of(GrantResults->begin(), GrantResults->end(), [](bool granted) { return granted; });
}

std::string AndroidPermissionsRequestResult::ToString() const {
    std::string text;
    if (!PermissionNames) return text;
    for (std::size_t i = 0; i < PermissionNames->size(); ++i) {
        const bool granted = GrantResults && i < GrantResults->size() && (*GrantResults)[i];
        text += "Name:" + (*PermissionNames)[i] + " GrantResult:" + (granted ? "True" : "False") + "\n";
    }
    return text;
}

}  // namespace dirudu
