#pragma once

#include "framework/applist/filters/IFilter.h"

namespace dirudu {

// Reconciles the stored web pages ("apps") with the application list: the list's web pages seed
// the store when it has none; the stored ones come back as entries, each package once (a later
// record of a package already seen is deleted from the store), and a stored entry that is no web
// page is deleted and left out. One store deletion per frame. Main thread.
class AppInfoWebViewFilter : public IAppInfoFilter {
public:
    engine::Routine Execute(AppInfoList input, Callback callback) override;
};

}  // namespace dirudu
