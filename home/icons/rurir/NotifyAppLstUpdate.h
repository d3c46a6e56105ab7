#pragma once

#include <memory>
#include <string>
#include <vector>

#include "home/icons/rurir/RURirAppInfo.h"

namespace dirudu {

// The body of "Event_RURirAppsUpdate": how one list request ended.
struct NotifyAppLstUpdate {
    bool IsSuccess = false;
    RURirAppLstType AppLstType = RURirAppLstType::Unknown;
    // The list proxy's own list of that type (not a copy); none after a failure.
    std::shared_ptr<const std::vector<std::shared_ptr<RURirAppInfo>>> LstApps;
    std::string SearchKeyword;  // empty for lists other than the search
};

}  // namespace dirudu
