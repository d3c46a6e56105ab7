#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace dirudu {

class AppInfo;

// One step of a filter chain: a resumable routine that receives a value, changes or replaces it
// and hands the result to the callback before it ends. A chain runs its filters one after the
// other, each on the previous one's output.
template <class T>
class IFilter {
public:
    using Callback = std::function<void(T)>;

    virtual ~IFilter() = default;
    virtual engine::Routine Execute(T input, Callback callback) = 0;
};

// The application list the application-list filters pass on: entries shared with the model.
using AppInfoList = std::vector<std::shared_ptr<AppInfo>>;
using IAppInfoFilter = IFilter<AppInfoList>;

}  // namespace dirudu
