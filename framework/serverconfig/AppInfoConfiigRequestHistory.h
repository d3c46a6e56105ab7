#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace dirudu {

// When and with which settings the server's application configuration was last requested.
struct AppInfoConfiigRequestHistory {
    std::string requestTime;
    std::string requestParams;

    bool operator==(const AppInfoConfiigRequestHistory&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AppInfoConfiigRequestHistory, requestTime, requestParams)

// The stored record under "APP_INFO_CONFIG_REQUEST_HISTORY" of the key-value persistence.
class AppInfoConfigRequestHistoryStore {
public:
    // Nothing when none is stored; a stored text that does not map throws.
    static std::optional<AppInfoConfiigRequestHistory> Get();
    static void Set(const AppInfoConfiigRequestHistory& history);
    static void Clear();
};

}  // namespace dirudu
