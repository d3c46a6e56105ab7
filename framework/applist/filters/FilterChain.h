#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Runs application-list filters in order, each on the previous one's output, waiting for each
// routine to end; done receives the last output. Missing filters are skipped. The filters must
// outlive the routine.
engine::Routine RunFilterChain(std::vector<IAppInfoFilter*> filters, AppInfoList input,
                               std::function<void(AppInfoList)> done);

}  // namespace dirudu
