#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dirudu {

// The outcome of a runtime-permission request: the names asked for and, for each, whether it was
// granted. Either list may be missing.
struct AndroidPermissionsRequestResult {
    AndroidPermissionsRequestResult() = default;
    AndroidPermissionsRequestResult(std::optional<std::vector<std::string>> permissionNames,
                                    std::optional<std::vector<bool>> grantResults)
        : PermissionNames(std::move(permissionNames)), GrantResults(std::move(grantResults)) {}

    std::optional<std::vector<std::string>> PermissionNames;
    std::optional<std::vector<bool>> GrantResults;

    // False when either list is missing; otherwise every grant is true (also when there is none).
    bool IsAllGranted() const;
    // One line per name: "Name:" name " GrantResult:" True or False, each ended by a line break.
    std::string ToString() const;
};

}  // namespace dirudu
