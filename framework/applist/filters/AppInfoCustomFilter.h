#pragma once

#include <memory>
#include <string>

#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Appends the built-in widgets of this edition: the tutorial (not in the VD carrier edition),
// the browser, photos and cycling (each by its feature), the lab and the TV (always).
class AppInfoCustomFilter : public IAppInfoFilter {
public:
    static constexpr const char* kToolsCategory = "app_category_tools";
    static constexpr const char* kEntertainmentCategory = "app_category_entertainment";

    engine::Routine Execute(AppInfoList input, Callback callback) override;
};

}  // namespace dirudu
