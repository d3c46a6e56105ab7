/*
 * Threads one list through the filters by awaiting each in turn. The callback writes into a local
 * of this suspended routine, and a filter that does not call back leaves the list as it was.
 */
#include "framework/applist/filters/FilterChain.h"

#include <utility>

#include "framework/applist/AppInfo.h"

namespace dirudu {

engine::Routine RunFilterChain(std::vector<IAppInfoFilter*> filters, AppInfoList input,
                               std::function<void(AppInfoList)> done) {
    AppInfoList current = std::move(input);
    for (IAppInfoFilter* filter : filters) {
        if (!filter) continue;
        co_await filter->Execute(current, [&current](AppInfoList output) { current = std::move(output); });
    }
    if (done) done(std::move(current));
}

}  // namespace dirudu
