#pragma once

#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Without the phone's launch service, phone applications and bundles cannot open: their
// entries are removed.
class AppInfoNativeSupportFilter : public IAppInfoFilter {
public:
    engine::Routine Execute(AppInfoList packages, Callback callback) override;
};

}  // namespace dirudu
